#include "game/meteors/MeteorBullets.h"

#include <algorithm>
#include <climits>

#include "engine/GameObject.h"
#include "game/progression/TankProperties.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"

namespace game {

int BulletDamage();

int MeteorBullets::BulletDamage() {
  int64_t multiply = 1;
  if (const GameManager* gm = GameManager::Instance)
    if (const TankProperties* tank = gm->GetTankProperties(gm->GetTankIndex())) multiply = tank->BulletDamageMultiply;
  const int64_t damage = static_cast<int64_t>(GameData::BulletDamage()) * multiply;
  return static_cast<int>(std::clamp<int64_t>(damage, 0, INT32_MAX));
}

// Until the guns keep pools of their own, a spent projectile simply leaves play.
void MeteorBullets::RecycleBullet(engine::GameObject& bullet) { bullet.SetActive(false); }

void MeteorBullets::RecycleGuidedMissile(engine::GameObject& missile) { missile.SetActive(false); }

}  // namespace game
