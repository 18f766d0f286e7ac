#pragma once
// What follows every special-upgrade level, bought or free: the analytics event named
// after the equipped tank (tiger_upgrade_N for tank 0, granade_launcher_upgrade_N for
// tank 1, none for the others) with the current level, and the tank-upgrade task.
#include <cstdint>
#include <optional>

#include "game/analytics/AnalyticsEvent.h"

namespace game {

class SpecialUpgradeReport {
 public:
  static std::optional<AnalyticsEvent> Event(int32_t equippedTank, int32_t newLevel);
  static void Send(int32_t newLevel);
};

}  // namespace game
