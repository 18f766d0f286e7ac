#pragma once
// The free gift button's ready animation: the gift shakes for 2 s, rests, and shakes
// again, looping in real time while enabled; disabled, it rests upright.
#include "engine/Behaviour.h"
#include "engine/Tween.h"

namespace game {

class FreeGiftAnim : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence loop_;
};

}  // namespace game
