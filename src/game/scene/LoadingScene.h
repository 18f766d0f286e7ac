#pragma once
// The loading scene (build index 0): a dark screen that hands over to the gameplay
// scene once the application has started. The start-up steps it runs before that
// (analytics, remote configuration, consent and ads) are the loading screen's (LoadingMenu).
namespace engine {
class World;
}

namespace game {

class LoadingScene {
 public:
  static constexpr int kBuildIndex = 0;
  static void Build(engine::World& world);
};

}  // namespace game
