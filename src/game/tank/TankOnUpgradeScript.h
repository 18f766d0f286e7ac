#pragma once
// The upgrade screens' tank preview: it holds the tank still and loops the preview
// bullets, straight up or in a three-way spread, in real time.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Cannon;

class TankOnUpgradeScript : public engine::Behaviour {
 public:
  enum class PreviewMode { ForwardOnly = 0, SidewaysThree = 1 };
  static constexpr float kDuration = 0.5f;

  PreviewMode mode = PreviewMode::ForwardOnly;
  engine::Ref<Cannon> _cannon;
  std::vector<engine::Ref<engine::GameObject>> previewBullets;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Loop(engine::GameObject& bullet, engine::Vec2 from, engine::Vec2 to);
};

}  // namespace game
