#pragma once
// Star prices of the stat upgrades, one running price per UpgradeType in the store under
// the type's name + "_UPGRADE" (start 150). Every upgrade, paid or granted by an ad,
// raises its price by 15 %.
#include <cstdint>
#include <string>

#include "game/progression/UpgradeType.h"

namespace game {

class Costs {
 public:
  static constexpr int32_t kStartPrice = 150;

  static int32_t TankHealthCost();
  static void SetTankHealthCost(int32_t v);
  static int32_t BulletSpeedCost();
  static void SetBulletSpeedCost(int32_t v);
  static int32_t FreezeTimeCost();
  static void SetFreezeTimeCost(int32_t v);
  static int32_t BulletTimeCost();
  static void SetBulletTimeCost(int32_t v);
  static int32_t ShieldTimeCost();
  static void SetShieldTimeCost(int32_t v);
  static int32_t BulletDamageCost();
  static void SetBulletDamageCost(int32_t v);

  // The price of a type; -1 for a value outside the enumeration.
  static int32_t GetCost(UpgradeType type);
  // Nothing for a value outside the enumeration.
  static void SetCost(UpgradeType type, int32_t price);
  // "BULLET_UPGRADE" ...; empty outside the enumeration.
  static std::string PriceKey(UpgradeType type);
  // trunc(price x 1.15) in single precision, held at the 32-bit limit: without the cap
  // the 119th upgrade of a stat would wrap to a negative price.
  static int32_t NextPrice(int32_t price);
};

}  // namespace game
