#pragma once
// A star picture that flies from a destroyed rock to the HUD's star counter, in real
// time, and goes back to the spawner's pool when it arrives. The balance was already
// paid when the rock died.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class Star : public engine::Behaviour {
 public:
  // Close enough to count as arrived (world units).
  static constexpr float kArriveDistance = 0.05f;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vec2 _target{};
  bool _hasTarget = false;
};

}  // namespace game
