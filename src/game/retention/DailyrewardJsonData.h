#pragma once
// The daily reward weeks document: a JSON array of weeks, each {"weeklyData": [days]}.
#include <string>
#include <string_view>
#include <vector>

#include "game/retention/DailyRewardInfo.h"

namespace game {

struct DailyrewardJsonData {
  std::vector<DailyRewardInfo> weeklyData;

  // Throws platform::JsonError unless the text is an array of at least one week, each
  // with at least one readable day.
  static std::vector<DailyrewardJsonData> ListFromJson(std::string_view text);
  // The stored remote document ("DailyRewardData") while it is set and readable,
  // else the built-in "DailyRewardConfig"; an unreadable remote document is reported.
  static std::vector<DailyrewardJsonData> Load();

  // A week as "CURRENT_WEEK_DATA" holds it: the JSON array of its days.
  static std::string WeekToText(const std::vector<DailyRewardInfo>& week);
  // Throws platform::JsonError for text that is not such an array.
  static std::vector<DailyRewardInfo> WeekFromText(std::string_view text);
};

}  // namespace game
