#pragma once
// The gameplay scene, assembled in code: camera, play area (walls, ground, boundary),
// battleground, session, tank, meteor spawner parent, shared services and the UI
// canvas with the menu controller and its screens. Build index 1; index 0 is the
// loading scene that hands over to it.
#include <functional>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class GameplayScene {
 public:
  static constexpr int kBuildIndex = 1;

  // Called at the end of every build with the scene's root (automation adds its
  // players there).
  using Extension = std::function<void(engine::World&, engine::GameObject& root)>;

  // Registers every gameplay template and both scenes (0: loading, 1: gameplay), and
  // installs the scene's session links.
  static void Register(engine::World& world, Extension extension = {});
  // Every template the scene instances, by folder (also used by tests).
  static void RegisterTemplates(engine::World& world);
  static void Build(engine::World& world, const Extension& extension = {});
};

}  // namespace game
