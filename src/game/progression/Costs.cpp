/*
 * Keeps the running price of each upgrade stat in the preference store and computes the one that
 * follows. The named accessors go through GetCost and SetCost, which share the key from PriceKey;
 * NextPrice only calculates, so its result still has to be stored.
 */
#include "game/progression/Costs.h"

#include <cmath>
#include <limits>

#include "game/session/PrefAccess.h"

namespace game {

std::string Costs::PriceKey(UpgradeType type) {
  const std::string_view name = UpgradeTypeName(type);
  // A type without a name yields an empty key, which tells GetCost and SetCost not to touch the
  // store.
  return name.empty() ? std::string() : std::string(name) + "_UPGRADE";
}

int32_t Costs::GetCost(UpgradeType type) {
  const std::string key = PriceKey(type);
  return key.empty() ? -1 : prefs::Int(key, kStartPrice);
}

void Costs::SetCost(UpgradeType type, int32_t price) {
  const std::string key = PriceKey(type);
  if (!key.empty()) prefs::SetInt(key, price);
}

int32_t Costs::NextPrice(int32_t price) {
  // 150 gives 172.5 and so 172, the next step 197.8 and so 197: the dropped fraction does not
  // carry over.
  const float next = static_cast<float>(price) * 1.15f;
  // 2^31 is exactly representable; anything at or past it does not fit.
  if (next >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  // Converting a float outside the 32-bit range to an integer is undefined in C++, so both ends
  // are tested before the cast.
  if (next <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(next));
}

int32_t Costs::TankHealthCost() { return GetCost(UpgradeType::HEALTH); }
void Costs::SetTankHealthCost(int32_t v) { SetCost(UpgradeType::HEALTH, v); }
int32_t Costs::BulletSpeedCost() { return GetCost(UpgradeType::BULLET); }
void Costs::SetBulletSpeedCost(int32_t v) { SetCost(UpgradeType::BULLET, v); }
int32_t Costs::FreezeTimeCost() { return GetCost(UpgradeType::FREEZETIME); }
void Costs::SetFreezeTimeCost(int32_t v) { SetCost(UpgradeType::FREEZETIME, v); }
int32_t Costs::BulletTimeCost() { return GetCost(UpgradeType::BULLETTIME); }
void Costs::SetBulletTimeCost(int32_t v) { SetCost(UpgradeType::BULLETTIME, v); }
int32_t Costs::ShieldTimeCost() { return GetCost(UpgradeType::SHIELDTIME); }
void Costs::SetShieldTimeCost(int32_t v) { SetCost(UpgradeType::SHIELDTIME, v); }
int32_t Costs::BulletDamageCost() { return GetCost(UpgradeType::BULLETDAMAGE); }
void Costs::SetBulletDamageCost(int32_t v) { SetCost(UpgradeType::BULLETDAMAGE, v); }

}  // namespace game
