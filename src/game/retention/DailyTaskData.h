#pragma once
// The daily task sets document: a JSON array of sets, each
// {"dailyTaskId": "...", "dailyTaskItems": [tasks]}; one set is the current one for a
// week and is kept under "CurrentDailyTask".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace game {

struct DailyTaskItem {
  std::string taskId;  // a TaskIds name, exact case; any other is shown and never counted
  std::string taskTitle;
  int32_t taskCount = 0;  // the target
  std::string rewardTxt;
  std::string rewardType;  // "star", "freeze", "shield" or "bullet"; any other grants nothing
  int32_t rewardCount = 0;

  static DailyTaskItem FromJson(const platform::Json& j);
  platform::Json ToJson() const;
};

struct DailyTaskData {
  std::string dailyTaskId;
  std::vector<DailyTaskItem> dailyTaskItems;

  // Throws platform::JsonError for anything but one set.
  static DailyTaskData FromJson(const platform::Json& j);
  platform::Json ToJson() const;
  // Throws platform::JsonError unless the text is an array of at least one set.
  static std::vector<DailyTaskData> ListFromJson(std::string_view text);
  // The stored remote document ("DailyTaskData") while it is set and readable, else
  // the built-in "DailyTask"; an unreadable remote document is reported.
  static std::vector<DailyTaskData> Load();
};

}  // namespace game
