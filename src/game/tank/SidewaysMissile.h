#pragma once
// A fragment missile of tank 2's top upgrade: it flies sideways with its collider off,
// then bursts (picture hidden, a radius-1 blast that kills rocks it touches) and is
// destroyed shortly after.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace physics {
class CircleCollider2D;
class Rigidbody2D;
}

namespace game {

class SidewaysMissile : public engine::Behaviour {
 public:
  static constexpr float kFlightTime = 1.2f;
  static constexpr float kBurstTime = 0.3f;
  static constexpr float kBurstRadius = 1.0f;
  static constexpr float kBlastScale = 0.2f;

  float direction = 1;  // +1 right, -1 left
  float speed = 4;
  engine::Ref<physics::CircleCollider2D> _collider;
  engine::Ref<physics::Rigidbody2D> rb;

  void Launch(float dir);
  void OnEnable() override;

 private:
  engine::Coroutine Burst();
};

}  // namespace game
