#pragma once
// Puts the side walls (tag "wall") just outside the screen's edges, so rocks are pushed
// back into view whatever the screen's shape.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ScreenSides : public engine::Behaviour {
 public:
  static constexpr float kMargin = 0.2f;
  engine::Ref<engine::GameObject> _leftWall;
  engine::Ref<engine::GameObject> _rightWall;

  void Start() override;
};

}  // namespace game
