/*
 * Ages a dust puff from its activation, swelling it from 0.6 to 1.4 while its alpha falls from
 * 0.75 to 0, then returns it to the pool.
 */
#include "game/meteors/DustPuff.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/meteors/BombParticalManager.h"
#include "render/SpriteRenderer.h"

namespace game {

void DustPuff::OnEnable() { _age = 0; }

void DustPuff::Update() {
  _age += engine::Time::deltaTime();
  const float t = engine::Clamp01(_age / kLifetime);
  if (render::SpriteRenderer* s = _sprite.get()) {
    const float grow = 0.6f + 0.8f * t;
    s->transform().SetLocalScale({grow, grow * 0.8f});
    s->color = engine::Color::Hex(0xEFE6D8, 0.75f * (1.0f - t));
  }
  if (_age < kLifetime) return;
  // Deactivated before it is handed back, so that its next activation runs OnEnable and resets the
  // age.
  gameObject().SetActive(false);
  if (BombParticalManager* m = BombParticalManager::Instance) m->ReturnToPool(this);
}

}  // namespace game
