#pragma once
// A pointing hint that breathes and rocks: grows to 1.1 while turning from -10 to +10
// degrees, then shrinks back while turning back, forever, on real time. With
// `disableOut` it hides itself after 4 s.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Tween.h"

namespace game {

class HandMovement : public engine::Behaviour {
 public:
  static constexpr float kScaleTime = 1, kTurnTime = 1.1f, kAngle = 10, kGrow = 1.1f, kHideStep = 2;
  bool disableOut = false;
  engine::Sequence seq;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine HideLater();
};

}  // namespace game
