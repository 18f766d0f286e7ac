/*
 * Launch gives the body its velocity and starts Burst, a coroutine that waits 1.2 seconds, swaps
 * the picture for an enlarged live collider with a blast effect and sound, and destroys the object
 * 0.3 seconds later.
 */
#include "game/tank/SidewaysMissile.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/meteors/EffectsManager.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"

namespace game {

void SidewaysMissile::OnEnable() {
  if (physics::CircleCollider2D* c = _collider.get()) c->SetEnabled(false);
}

void SidewaysMissile::Launch(float dir) {
  direction = dir;
  if (physics::Rigidbody2D* body = rb.get()) {
    // Subtracting the position leaves only a direction, and dividing by its length removes the
    // object's scale, so speed holds in world units. A zero length falls back to world right.
    const engine::Vec2 right = transform().TransformPoint({1, 0}) - transform().position();
    const float len = right.Length();
    body->SetVelocity((len > 0 ? right / len : engine::Vec2{1, 0}) * (speed * direction));
  }
  StartCoroutine(Burst());
}

engine::Coroutine SidewaysMissile::Burst() {
  co_await engine::WaitForSeconds(kFlightTime);
  if (engine::GameObject* picture = gameObject().GetChild(0)) picture->SetActive(false);
  if (physics::CircleCollider2D* c = _collider.get()) {
    c->SetRadius(kBurstRadius);
    c->SetEnabled(true);
  }
  if (EffectsManager* fx = EffectsManager::Instance) fx->ShowBlastEffect(kBlastScale, transform());
  SoundController::PlaySound(AudioType::Blast);
  co_await engine::WaitForSeconds(kBurstTime);
  world().Destroy(&gameObject());
}

}  // namespace game
