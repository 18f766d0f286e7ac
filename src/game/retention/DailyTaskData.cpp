/*
 * Turns the task sets document into DailyTaskData values and a single set back into JSON. Load
 * hands ListFromJson to RemoteOrBuiltin as its reader, and ListFromJson builds each set with
 * DailyTaskData::FromJson, which builds each task with DailyTaskItem::FromJson. ToJson writes the
 * same field names that FromJson reads, so a stored set can be restored later; a renamed field
 * must change in both.
 */
#include "game/retention/DailyTaskData.h"

#include "game/retention/RemoteDocument.h"
#include "game/session/RcPrefData.h"

namespace game {

DailyTaskItem DailyTaskItem::FromJson(const platform::Json& j) {
  using platform::json::Optional;
  if (!j.is_object()) throw platform::JsonError("a task is not an object");
  DailyTaskItem t;
  // Only the object itself is required: an absent text field reads as empty and an absent number
  // as 0.
  t.taskId = Optional<std::string>(j, "taskId", "");
  t.taskTitle = Optional<std::string>(j, "taskTitle", "");
  t.taskCount = Optional<int32_t>(j, "taskCount", 0);
  t.rewardTxt = Optional<std::string>(j, "rewardTxt", "");
  t.rewardType = Optional<std::string>(j, "rewardType", "");
  t.rewardCount = Optional<int32_t>(j, "rewardCount", 0);
  return t;
}

platform::Json DailyTaskItem::ToJson() const {
  return {{"taskId", taskId},       {"taskTitle", taskTitle},   {"taskCount", taskCount},
          {"rewardTxt", rewardTxt}, {"rewardType", rewardType}, {"rewardCount", rewardCount}};
}

DailyTaskData DailyTaskData::FromJson(const platform::Json& j) {
  if (!j.is_object()) throw platform::JsonError("a task set is not an object");
  DailyTaskData d;
  d.dailyTaskId = platform::json::Optional<std::string>(j, "dailyTaskId", "");
  const platform::Json* items = platform::json::Find(j, "dailyTaskItems");
  // The array must be there but may be empty, so a set without tasks is accepted here.
  if (!items || !items->is_array()) throw platform::JsonError("a task set has no \"dailyTaskItems\" array");
  d.dailyTaskItems = platform::json::ReadList(*items, [](const platform::Json& t) { return DailyTaskItem::FromJson(t); });
  return d;
}

platform::Json DailyTaskData::ToJson() const {
  platform::Json items = platform::Json::array();
  for (const DailyTaskItem& t : dailyTaskItems) items.push_back(t.ToJson());
  return {{"dailyTaskId", dailyTaskId}, {"dailyTaskItems", items}};
}

std::vector<DailyTaskData> DailyTaskData::ListFromJson(std::string_view text) {
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_array()) throw platform::JsonError("the task sets document is not an array");
  std::vector<DailyTaskData> sets = platform::json::ReadList(doc, [](const platform::Json& s) { return FromJson(s); });
  // An empty list is refused as unreadable, so an empty remote document leads Load to the built-in
  // one.
  if (sets.empty()) throw platform::JsonError("the task sets document holds no set");
  return sets;
}

std::vector<DailyTaskData> DailyTaskData::Load() {
  return RemoteOrBuiltin<std::vector<DailyTaskData>>(RcPrefData::DailyTaskData(), "DailyTaskData", "DailyTask", [](std::string_view text) { return ListFromJson(text); });
}

}  // namespace game
