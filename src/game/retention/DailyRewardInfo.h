#pragma once
// One day of a daily reward week, as the weeks document and "CURRENT_WEEK_DATA" hold it.
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace game {

struct DailyRewardInfo {
  int32_t id = 0;          // a tank day: the tank's index (its owned key is tankName + id)
  int32_t day = 0;         // shown as "DAY " + day
  std::string rewardType;  // a DailyRewardType name, exact case
  std::string tankName;
  std::string tankDiscription;
  int32_t centerIcon = 0;
  int32_t rewardStar = 0;
  int32_t shield = 0;
  int32_t multiBullet = 0;
  int32_t freeze = 0;
  int32_t rewardTank = -1;  // the tank equipped by a tank day and its picture; -1 for none

  // Throws platform::JsonError for a record that is not an object, a field of the wrong
  // kind or a rewardType that is not one of the five names.
  static DailyRewardInfo FromJson(const platform::Json& j);
  // Every field, in the order above.
  platform::Json ToJson() const;
};

}  // namespace game
