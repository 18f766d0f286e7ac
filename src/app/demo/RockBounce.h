#pragma once
// Keeps a demo rock lively under the physics: a rock that has come to rest on the
// floor is kicked up again, and one knocked too fast by its neighbours is slowed, so
// the bounces go on for ever and stay under the showcase panel.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace physics {
class Rigidbody2D;
}

namespace app::demo {

class RockBounce : public engine::Behaviour {
 public:
  float radius = 0.5f;
  // Upward speed given to a rock resting on the floor.
  float kick = 7.5f;

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<physics::Rigidbody2D> body_;
};

}  // namespace app::demo
