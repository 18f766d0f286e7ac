/*
 * Turns the saved run into JSON text and back, through one GameData string. Loading starts from a
 * fresh run and overwrites only the members it can read, so damage in the text costs as little as
 * possible.
 */
#include "game/session/SavedState.h"

#include "engine/CrashReporter.h"
#include "game/session/GameData.h"
#include "platform/json/Json.h"

namespace game {
namespace {

constexpr const char* kContext = "SavedState";

}  // namespace

SavedState SavedState::Fresh(int32_t health) {
  SavedState s;
  s.health = health;
  return s;
}

SavedState SavedState::FromJson(std::string_view text, int32_t freshHealth) {
  SavedState state = Fresh(freshHealth);
  // Checked before parsing, since empty text is not valid JSON and would otherwise be reported as
  // unreadable.
  if (text.empty()) return state;
  platform::Json doc;
  try {
    doc = platform::json::Parse(text);
  } catch (const platform::JsonError& e) {
    engine::CrashReporter::Record(kContext, std::string("saved run is not readable, starting afresh: ") + e.what());
    return state;
  }
  if (!doc.is_object()) {
    engine::CrashReporter::Record(kContext, "saved run is not a record, starting afresh");
    return state;
  }
  // Keep whatever can be read: a bad score must not cost the player their level.
  std::string unreadable;
  auto read = [&](const char* name, int32_t& field) {
    const platform::Json* m = platform::json::Find(doc, name);
    // A missing member keeps its fresh value without being added to the report.
    if (!m) return;
    if (auto v = platform::json::As<int32_t>(*m)) {
      field = *v;
    } else {
      // Bad health and score members give "health, score", so one report covers them all.
      unreadable += unreadable.empty() ? name : std::string(", ") + name;
    }
  };
  read("level", state.level);
  read("health", state.health);
  read("score", state.score);
  read("scoreEarnedByBoss", state.scoreEarnedByBoss);
  if (!unreadable.empty())
    engine::CrashReporter::Record(kContext, "saved run has unreadable members (" + unreadable + "), using their defaults");
  // Runs after the reads, and only level is bounded: a stored 0 or -3 becomes 1.
  if (state.level < 1) {
    engine::CrashReporter::Record(kContext, "saved run has level " + std::to_string(state.level) + ", using level 1");
    state.level = 1;
  }
  return state;
}

std::string SavedState::ToJson() const {
  platform::Json doc = platform::Json::object();
  doc["level"] = level;
  doc["health"] = health;
  doc["score"] = score;
  doc["scoreEarnedByBoss"] = scoreEarnedByBoss;
  return platform::json::WriteCompact(doc);
}

SavedState SavedState::Load() { return FromJson(GameData::SavedState(), GameData::Health()); }

void SavedState::Save() const { GameData::SetSavedState(ToJson()); }

void SavedState::Clear() { GameData::SetSavedState(""); }

}  // namespace game
