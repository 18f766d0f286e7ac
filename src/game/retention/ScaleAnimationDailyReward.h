#pragma once
// The pulse of a reward card: from transformScale to 1.05 times it in `scale` seconds,
// a 0.1 x scale hold, back in `scale` seconds, a hold, looping in real time while the
// component is enabled; disabled, the element rests at transformScale.
#include "engine/Behaviour.h"
#include "engine/Tween.h"

namespace game {

class ScaleAnimationDailyReward : public engine::Behaviour {
 public:
  float transformScale = 1;
  float scale = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence pulse_;
};

}  // namespace game
