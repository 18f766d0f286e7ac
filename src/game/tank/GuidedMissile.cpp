/*
 * Flies a missile from target to target. Update heads straight for the current one and on arrival
 * has PickTarget choose again: a random live meteor first, then the boss helicopter, then the
 * powerup carrier. With no live target the missile climbs straight up. Recycle leaves its fate to
 * the gun, and OnDisable puts it back in the gun's queue.
 */
#include "game/tank/GuidedMissile.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/meteors/Meteor.h"
#include "game/powerups/PowerupSpawner.h"
#include "game/session/GameManager.h"
#include "game/tank/Missiles.h"

namespace game {

namespace {
// An object marked for destruction can still be active until the frame ends, so the mark is tested
// as well.
bool Live(const engine::GameObject* o) { return o && o->activeInHierarchy() && !o->pendingDestroy(); }

bool LiveMeteor(const Meteor* m) { return m && !m->Destroyed && !m->HasDied() && Live(&m->gameObject()); }

int LiveMeteorCount() {
  const GameManager* gm = GameManager::Instance;
  if (!gm) return 0;
  int n = 0;
  for (const auto& ref : gm->ActiveMeteors) n += LiveMeteor(ref.get()) ? 1 : 0;
  return n;
}
}  // namespace

void GuidedMissile::OnEnable() {
  destroyedTimes = 0;
  target.reset();
}

void GuidedMissile::OnDisable() {
  target.reset();
  // However it left play, it waits in the gun's queue for the next launch.
  if (queued) return;
  if (Missiles* gun = Missiles::Instance) {
    // Marked as it is queued, so being disabled again while waiting does not give it a second
    // place.
    queued = true;
    gun->guidedMissilesQueue.Enqueue(this);
  }
}

void GuidedMissile::PickTarget() {
  target.reset();
  _candidates.clear();
  if (const GameManager* gm = GameManager::Instance) {
    for (const auto& ref : gm->ActiveMeteors)
      if (const Meteor* m = ref.get(); LiveMeteor(m)) _candidates.push_back(&m->gameObject());
    if (!_candidates.empty()) {
      target = _candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_candidates.size())))];
      return;
    }
  }
  if (EnemyHelicopterScript* boss = world().FindObjectOfType<EnemyHelicopterScript>()) {
    target = &boss->gameObject();
    return;
  }
  if (const GameManager* gm = GameManager::Instance)
    if (PowerupSpawner* carrier = gm->_powerupSpawner.get(); carrier && Live(&carrier->gameObject()))
      target = &carrier->gameObject();
}

void GuidedMissile::Recycle() {
  if (Missiles* gun = Missiles::Instance) {
    // The gun may switch the missile off or leave it flying, so its state is read again
    // afterwards.
    gun->DestroyGuidedMissile(this);
    // A second chance with nothing left to chase would fly off for ever: it ends here.
    if (gameObject().activeSelf() && !Live(target.get())) gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(false);
  world().Destroy(&gameObject());
}

void GuidedMissile::Update() {
  if (!Live(target.get())) PickTarget();
  const float step = _speed * engine::Time::deltaTime();
  engine::Transform& tr = transform();
  engine::GameObject* goal = target.get();
  if (!Live(goal)) {
    tr.SetRotation(0);
    tr.SetPosition(tr.position() + engine::Vec2{0, step});
    return;
  }
  const engine::Vec2 here = tr.position();
  const engine::Vec2 to = goal->transform().position() - here;
  const float distance = to.Length();
  // Angle 0 points up while atan2 measures from the x axis, hence the 90: a target directly to the
  // right gives -90. At zero distance there is no direction, so the old angle stays.
  if (distance > 0) tr.SetRotation(std::atan2(to.y, to.x) * engine::kRad2Deg - 90.0f);
  // With a step of 0.2 and 0.15 left to go, the missile lands on the target instead of passing it.
  if (distance > step) {
    tr.SetPosition(here + to * (step / distance));
    return;
  }
  tr.SetPosition(goal->transform().position());
  // With a single live meteor left there is no other to switch to, so the missile asks to be
  // recycled.
  if (LiveMeteorCount() == 1) Recycle();
  else PickTarget();
}

}  // namespace game
