/*
 * Maps each upgrade type to the stored value it changes, the level shown for it, and the event and
 * task reported for it. Apart from damage, which stores its level separately, the level is worked
 * out from the stat itself, so a change to a step in Apply needs the matching change in Level.
 * Callers apply first and read the level afterwards.
 */
#include "game/progression/UpgradeStats.h"

#include <cmath>
#include <limits>

#include "engine/Math.h"
#include "game/session/GameData.h"

namespace game {

namespace {

// The shown fire-rate level, truncated; a stored value that is not a finite number or
// whose level does not fit shows level 1 or the 32-bit limit instead of a wrapped value.
int32_t FireRateLevel(float bulletSpeed) {
  // NaN fails both range tests below, and converting it to an integer would be undefined.
  if (std::isnan(bulletSpeed)) return 1;
  // A stored 1.5 is level 1, and each step of 0.5 adds one: 2.0 gives 2 and 3.0 gives 4.
  const float level = (bulletSpeed - 1.5f) * 2.0f + 1.0f;
  // The bound is 2^31, which a float holds exactly; the largest int32_t has no exact float, so the
  // test is "at or above" this value.
  if (level >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (level <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(level));
}

// Stops at the 32-bit minimum instead of wrapping. The offsets passed in are small positive
// numbers, so negating them cannot overflow.
int32_t Less(int32_t v, int32_t n) { return engine::SaturatingAdd(v, -n); }

}  // namespace

// Each offset is one less than the value that counts as level 1: health 2, freeze time 4, bullet
// time 8 and shield time 7 all show 1.
int32_t UpgradeStats::Level(UpgradeType type) {
  switch (type) {
    case UpgradeType::BULLET: return FireRateLevel(GameData::BulletSpeed());
    case UpgradeType::HEALTH: return Less(GameData::Health(), 1);
    case UpgradeType::FREEZETIME: return Less(GameData::FreezeTime(), 3);
    case UpgradeType::BULLETTIME: return Less(GameData::BulletTime(), 7);
    case UpgradeType::SHIELDTIME: return Less(GameData::ShieldTime(), 6);
    case UpgradeType::BULLETDAMAGE: return GameData::BulletDamageLevel();
  }
  return 0;
}

void UpgradeStats::Apply(UpgradeType type) {
  using engine::SaturatingAdd;
  switch (type) {
    case UpgradeType::BULLET: GameData::SetBulletSpeed(GameData::BulletSpeed() + 0.5f); return;
    case UpgradeType::HEALTH: GameData::SetHealth(SaturatingAdd(GameData::Health(), 1)); return;
    case UpgradeType::FREEZETIME: GameData::SetFreezeTime(SaturatingAdd(GameData::FreezeTime(), 1)); return;
    case UpgradeType::BULLETTIME: GameData::SetBulletTime(SaturatingAdd(GameData::BulletTime(), 1)); return;
    case UpgradeType::SHIELDTIME: GameData::SetShieldTime(SaturatingAdd(GameData::ShieldTime(), 1)); return;
    case UpgradeType::BULLETDAMAGE: {
      // Read once before either write, so the gain depends on the level being left. The integer
      // division raises it every ten levels: leaving level 9 adds 1, leaving level 10 adds 2 and
      // leaving level 20 adds 3.
      const int32_t level = GameData::BulletDamageLevel();
      GameData::SetBulletDamage(SaturatingAdd(GameData::BulletDamage(), level / 10 + 1));
      GameData::SetBulletDamageLevel(SaturatingAdd(level, 1));
      return;
    }
  }
}

// Empty only for a value outside the enumeration; UpgradeScript rules those out before it
// dereferences this result and Task's.
std::optional<AnalyticsEvent> UpgradeStats::Event(UpgradeType type) {
  switch (type) {
    case UpgradeType::BULLET: return AnalyticsEvent::rate;
    case UpgradeType::HEALTH: return AnalyticsEvent::health;
    case UpgradeType::FREEZETIME: return AnalyticsEvent::freeze_upgrade;
    case UpgradeType::BULLETTIME: return AnalyticsEvent::multi_upgrade;
    case UpgradeType::SHIELDTIME: return AnalyticsEvent::shield_upgrade;
    case UpgradeType::BULLETDAMAGE: return AnalyticsEvent::damage;
  }
  return std::nullopt;
}

std::optional<TaskIds> UpgradeStats::Task(UpgradeType type) {
  switch (type) {
    case UpgradeType::BULLET: return TaskIds::UPGRADE_BULLET_FIRE_RATE_TO_LV_X;
    case UpgradeType::HEALTH: return TaskIds::UPGRADE_HEALTH_TO_LV_X;
    case UpgradeType::FREEZETIME: return TaskIds::UPGRADE_FREEZE_TO_LV_X;
    case UpgradeType::BULLETTIME: return TaskIds::UPGRADE_MULTI_BULLETS_TO_LV_X;
    case UpgradeType::SHIELDTIME: return TaskIds::UPGRADE_SHIELD_TO_LV_X;
    case UpgradeType::BULLETDAMAGE: return TaskIds::UPGRADE_BULLET_DAMAGE_TO_LV_X;
  }
  return std::nullopt;
}

}  // namespace game
