#pragma once
// The spark of a bullet striking a rock it does not kill: a small fan of chips in the
// rock's colour thrown back from the impact point, gone in a fifth of a second. The fan
// turns a little from one spark to the next instead of drawing from the game's random
// stream, so showing sparks changes no other draw. Pooled by EffectsManager.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class HitSpark : public engine::Behaviour {
 public:
  static constexpr int kChips = 6;
  static constexpr float kLife = 0.2f;
  static constexpr float kSpeed = 3.0f;
  // Half the fan's opening around the direction away from the rock, degrees.
  static constexpr float kFan = 70.0f;
  std::array<engine::Ref<render::SpriteRenderer>, kChips> chips;

  // Shows the spark at `at`, its chips flying within the fan around `away` (toward where
  // the bullet came from), tinted `tint`.
  void Play(engine::Vec2 at, engine::Vec2 away, engine::Color tint);
  void Update() override;

 private:
  std::array<engine::Vec2, kChips> _velocity{};
  engine::Color _tint{};
  float _age = 0;
  int _turn = 0;
};

}  // namespace game
