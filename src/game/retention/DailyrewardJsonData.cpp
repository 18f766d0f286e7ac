/*
 * Reads the weeks document into lists of days and converts a single week to and from stored text.
 * Both ListFromJson and WeekFromText pass through Days, so a drawn week and a restored one follow
 * the same day format.
 */
#include "game/retention/DailyrewardJsonData.h"

#include "game/retention/RemoteDocument.h"
#include "game/session/RcPrefData.h"

namespace game {

namespace {

// An empty array passes here; only ListFromJson refuses a week without days, so WeekFromText
// returns an empty week for "[]".
std::vector<DailyRewardInfo> Days(const platform::Json& list) {
  if (!list.is_array()) throw platform::JsonError("a week is not an array of days");
  return platform::json::ReadList(list, [](const platform::Json& d) { return DailyRewardInfo::FromJson(d); });
}

}  // namespace

std::vector<DailyrewardJsonData> DailyrewardJsonData::ListFromJson(std::string_view text) {
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_array()) throw platform::JsonError("the weeks document is not an array");
  std::vector<DailyrewardJsonData> weeks = platform::json::ReadList(doc, [](const platform::Json& w) {
    if (!w.is_object()) throw platform::JsonError("a week is not an object");
    const platform::Json* days = platform::json::Find(w, "weeklyData");
    if (!days) throw platform::JsonError("a week has no \"weeklyData\"");
    DailyrewardJsonData week{Days(*days)};
    if (week.weeklyData.empty()) throw platform::JsonError("a week has no days");
    return week;
  });
  // A draw picks an index from 0 to count - 1.
  if (weeks.empty()) throw platform::JsonError("the weeks document holds no week");
  return weeks;
}

std::vector<DailyrewardJsonData> DailyrewardJsonData::Load() {
  // A throw from ListFromJson marks the remote text as unreadable, which leads to the built-in
  // document.
  return RemoteOrBuiltin<std::vector<DailyrewardJsonData>>(RcPrefData::DailyRewardData(), "DailyRewardData", "DailyRewardConfig", [](std::string_view text) { return ListFromJson(text); });
}

// Writes the bare array without the "weeklyData" wrapper, so WeekFromText can read the result but
// ListFromJson can't.
std::string DailyrewardJsonData::WeekToText(const std::vector<DailyRewardInfo>& week) {
  platform::Json list = platform::Json::array();
  for (const DailyRewardInfo& d : week) list.push_back(d.ToJson());
  return platform::json::WriteCompact(list);
}

std::vector<DailyRewardInfo> DailyrewardJsonData::WeekFromText(std::string_view text) {
  return Days(platform::json::Parse(text));
}

}  // namespace game
