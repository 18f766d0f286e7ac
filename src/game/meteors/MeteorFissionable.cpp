/*
 * Carries out the death of a rock that can break apart: Die passes BeginDeath's gate, then
 * SplitMeteor runs once per side, DropPowerup may leave a pickup, and FinishDeath closes the
 * sequence. Children and pickups both depend on the shared MeteorSpawner, so without one the rock
 * dies leaving neither.
 */
#include "game/meteors/MeteorFissionable.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/powerups/powerup.h"
#include "game/session/GameManager.h"
#include "game/session/PowerupType.h"
#include "game/session/RunRules.h"
#include "physics/Rigidbody2D.h"

namespace game {

void MeteorFissionable::Die(bool InstantiateStar) {
  if (!BeginDeath()) return;
  if (_isFeasibleMeteor)
    for (float side : leftAndRight) SplitMeteor(side);
  DropPowerup();
  if (InstantiateStar) PayStars(engine::Random::Range(5, 10));
  GameManager* gm = GameManager::Instance;
  // destroyedCalled lets a rock enter the kill count at most once, and only under rules that count
  // kills.
  const bool count = gm && RunRules::CountsKills(gm->BombForLevel) && !destroyedCalled;
  if (count) destroyedCalled = true;
  FinishDeath(InstantiateStar, count);
}

void MeteorFissionable::SplitMeteor(float side) {
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  if (!spawner) return;
  Meteor* child = spawner->GetSelectedMeteor(_bombsToSpawn);
  if (!child) return;
  child->transform().SetPosition(transform().position());
  child->transform().SetRotation(0);
  child->droppedFromHeli = false;
  child->isResultOfFission = true;
  if (physics::Rigidbody2D* body = child->rb.get()) body->SetVelocity({side * 1.1f, 1.3f});
  // A Large's children are barred from splitting, so an ExtraLarge yields at most two Large and
  // then four Medium.
  if (_category == BombName::Large) child->_isFeasibleMeteor = false;
  // Half, rounded up: 7 gives 4 and 1 gives 1, so a positive start never halves to zero.
  child->health = (_initialHealt + 1) / 2;
  child->SetHealth();
}

void MeteorFissionable::DropPowerup() {
  if (_powerup.empty()) return;
  const int r = engine::Random::Range(1, 101);
  GameManager* gm = GameManager::Instance;
  if (gm && gm->tutorialIsActive) return;
  // r runs from 1 to 100, so the chances are 79 and 49 in 100; a Large born of a split drops
  // nothing.
  const bool drops = (_category == BombName::ExtraLarge && r < 80) ||
                     (_category == BombName::Large && !isResultOfFission && r < 50);
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  if (!drops || !spawner || !world().HasTemplate(_powerup)) return;
  engine::GameObject* drop = world().Instantiate(_powerup, &spawner->gameObject());
  drop->transform().SetPosition(transform().position());
  if (powerup* p = drop->GetComponent<powerup>()) p->SetPowerup(static_cast<PowerupType>(engine::Random::Range(0, 4)));
}

}  // namespace game
