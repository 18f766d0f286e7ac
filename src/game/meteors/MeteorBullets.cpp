/*
 * Works out the damage of one bullet and passes shots that struck a rock on to the guns for
 * removal. The guns and the session are looked up at each call, and a missing one is skipped.
 */
#include "game/meteors/MeteorBullets.h"

#include <algorithm>
#include <climits>

#include "engine/GameObject.h"
#include "game/progression/TankProperties.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/Missiles.h"
#include "game/tank/MissilesSecondaryTank.h"

namespace game {
namespace {

// Tank 1's bullets pass through rocks and keep flying.
constexpr int kPiercingTank = 1;

}  // namespace

int MeteorBullets::BulletDamage() {
  // Without a session or tank data the plain bullet damage counts once.
  int64_t multiply = 1;
  if (const GameManager* gm = GameManager::Instance)
    if (const TankProperties* tank = gm->GetTankProperties(gm->GetTankIndex())) multiply = tank->BulletDamageMultiply;
  const int64_t damage = static_cast<int64_t>(GameData::BulletDamage()) * multiply;
  // The product is formed in 64 bits and then limited: 100000 times 50000 is 5000000000, which
  // becomes 2147483647 instead of wrapping to a wrong value.
  return static_cast<int>(std::clamp<int64_t>(damage, 0, INT32_MAX));
}

void MeteorBullets::RecycleBullet(engine::GameObject& bullet) {
  MissileBehaviour* m = bullet.GetComponent<MissileBehaviour>();
  // An object that carries the tag but no missile component is left alone.
  if (!m) return;
  if (!m->_isSecondaryTank && m->bulletState != kPiercingTank) {
    if (Missiles* gun = Missiles::Instance) gun->DestroyMissile(m);
  } else if (MissilesSecondaryTank* second = MissilesSecondaryTank::Instance) {
    second->DestroyMissile(m);
  }
}

void MeteorBullets::RecycleGuidedMissile(engine::GameObject& missile) {
  if (GuidedMissile* g = missile.GetComponent<GuidedMissile>())
    if (Missiles* gun = Missiles::Instance) gun->DestroyGuidedMissile(g);
}

}  // namespace game
