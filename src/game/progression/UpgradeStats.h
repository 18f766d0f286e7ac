#pragma once
// What each stat upgrade writes, the level the rows show for it, and the analytics event
// and daily task that follow a bought level.
#include <cstdint>
#include <optional>

#include "game/analytics/AnalyticsEvent.h"
#include "game/progression/UpgradeType.h"
#include "game/retention/TaskIds.h"

namespace game {

class UpgradeStats {
 public:
  // The level a row shows (1 at the start); 0 for a value outside the enumeration.
  static int32_t Level(UpgradeType type);
  // One level of the stat: fire rate +0.5, health and the three durations +1, damage +=
  // (level before) / 10 + 1 and its level +1. Counts stop at the 32-bit limit.
  static void Apply(UpgradeType type);
  static std::optional<AnalyticsEvent> Event(UpgradeType type);
  static std::optional<TaskIds> Task(UpgradeType type);
};

}  // namespace game
