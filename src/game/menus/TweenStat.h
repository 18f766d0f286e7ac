#pragma once
// One entry or exit animation of a screen element.
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace game {

enum class AnimationTypes : int32_t { Fade = 0, Move = 1, Scale = 2 };

struct TweenStat {
  float _duration = 0.2f;
  float _delay = 0;
  // 3-vectors in the scene data; z never matters for a 2D element.
  engine::Vec2 _from{};
  engine::Vec2 _to{};
  AnimationTypes _animationType = AnimationTypes::Fade;
  engine::Ease _easeType = engine::Ease::Linear;
  engine::Tween _tweenObj{};
};

}  // namespace game
