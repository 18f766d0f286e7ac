/*
 * Throws a fan of chips from a hit point and fades them out. Play aims the chips, resets the age
 * and activates the object; Update moves and fades them until kLife is reached, then deactivates
 * it. Being inactive is what marks the spark as idle for the pool in EffectsManager.
 */
#include "game/meteors/HitSpark.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/SpriteRenderer.h"

namespace game {

void HitSpark::Play(engine::Vec2 at, engine::Vec2 away, engine::Color tint) {
  const float length = std::sqrt(away.x * away.x + away.y * away.y);
  // A zero direction has no angle, so the fan then points straight down.
  const float base = length > 0 ? std::atan2(away.y, away.x) : -1.5707963f;
  // The fan's chips are spread evenly; each spark starts a seventh of a step further on.
  _turn = (_turn + 1) % 7;
  const float step = 2.0f * kFan / static_cast<float>(kChips) * engine::kDeg2Rad;
  for (int i = 0; i < kChips; ++i) {
    // The fan starts kFan degrees before the base direction. The turn adds 0 to 6 sevenths of a
    // step, so seven plays in a row differ and the last chip still stays inside the fan.
    const float angle = base - kFan * engine::kDeg2Rad + step * (static_cast<float>(i) + static_cast<float>(_turn) / 7.0f);
    const float speed = kSpeed * (0.7f + 0.1f * static_cast<float>((i * 3) % kChips));
    _velocity[static_cast<size_t>(i)] = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (render::SpriteRenderer* chip = chips[static_cast<size_t>(i)].get()) {
      chip->transform().SetLocalPosition({0, 0});
      chip->transform().SetLocalRotation(angle * engine::kRad2Deg);
      chip->color = tint;
    }
  }
  _tint = tint;
  _age = 0;
  transform().SetPosition(at);
  gameObject().SetActive(true);
}

void HitSpark::Update() {
  const float dt = engine::Time::deltaTime();
  _age += dt;
  // Leaving here at the end of life keeps the fade below above zero.
  if (_age >= kLife) {
    gameObject().SetActive(false);
    return;
  }
  const float fade = 1.0f - _age / kLife;
  for (int i = 0; i < kChips; ++i) {
    render::SpriteRenderer* chip = chips[static_cast<size_t>(i)].get();
    if (!chip) continue;
    engine::Transform& t = chip->transform();
    t.SetLocalPosition(t.localPosition() + _velocity[static_cast<size_t>(i)] * dt);
    chip->color = _tint.WithAlpha(fade);
  }
}

}  // namespace game
