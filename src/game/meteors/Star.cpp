/*
 * Eases a star towards its target and returns it to the spawner's pool, switched off, once it is
 * close enough.
 */
#include "game/meteors/Star.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/meteors/MeteorHud.h"
#include "game/meteors/MeteorSpawner.h"

namespace game {

void Star::OnEnable() {
  // The target is asked for once and kept when the pooled star is reused.
  if (_hasTarget) return;
  _target = MeteorHud::Get().GetStarLocation();
  _hasTarget = true;
}

void Star::Update() {
  engine::Transform& t = transform();
  const engine::Vec2 pos = t.position();
  // Covers 6.4% of the remaining way in a 0.016 s frame; the cap at 1 keeps a frame over 0.25 s
  // from overshooting.
  const float step = std::min(1.0f, 4.0f * engine::Time::unscaledDeltaTime());
  const engine::Vec2 next = pos + (_target - pos) * step;
  t.SetPosition(next);
  if (engine::Vec2::Distance(next, _target) > kArriveDistance) return;
  gameObject().SetActive(false);
  if (MeteorSpawner* spawner = MeteorSpawner::Instance) spawner->SendToStarPool(this);
}

}  // namespace game
