/*
 * Checks how an unfinished run is written to and read back from one JSON string in GameData. Save
 * stores the text and Load parses it; with an empty string Load gives a fresh run. FromJson takes
 * the health to use when the record has none. Parsing faults go to CrashReporter, so the tests
 * count its entries next to the values.
 */
#include "game/session/SavedState.h"

#include <gtest/gtest.h>

#include "support/FreshGame.h"
#include "engine/CrashReporter.h"
#include "game/session/GameData.h"

namespace {

using game::GameData;
using game::SavedState;

class SavedStateTest : public testing_support::FreshGameTest {
 protected:
  static size_t Reports() {
    size_t n = 0;
    for (const auto& e : engine::CrashReporter::Entries()) n += e.context == "SavedState";
    return n;
  }
};

TEST_F(SavedStateTest, CompactRecordByteForByte) {
  SavedState s{3, 2, 120, 0};
  EXPECT_EQ(s.ToJson(), R"({"level":3,"health":2,"score":120,"scoreEarnedByBoss":0})");
  s.Save();
  EXPECT_EQ(GameData::SavedState(), R"({"level":3,"health":2,"score":120,"scoreEarnedByBoss":0})");
  EXPECT_EQ(SavedState::Load(), s);
  const SavedState extremes{INT32_MAX, -1, INT32_MIN, 7};
  EXPECT_EQ(SavedState::FromJson(extremes.ToJson(), 2), extremes);
  EXPECT_EQ(Reports(), 0u);
}

TEST_F(SavedStateTest, NoRunSavedAndRestartStartAfresh) {
  GameData::SetHealth(4);
  // A fresh run starts at level 1 with zero scores and takes its health from GameData, here the 4
  // set above.
  EXPECT_EQ(SavedState::Load(), (SavedState{1, 4, 0, 0}));
  SavedState{9, 1, 800, 50}.Save();
  SavedState::Clear();
  EXPECT_EQ(GameData::SavedState(), "");
  EXPECT_EQ(SavedState::Load(), (SavedState{1, 4, 0, 0}));
  EXPECT_EQ(Reports(), 0u);
}

// Broken records never crash: what can be read is kept, the rest is the fresh-run value,
// the level is at least 1, and the fault is reported.
TEST_F(SavedStateTest, BrokenRecordsKeepWhatCanBeRead) {
  struct Case {
    const char* text;
    SavedState expect;
  };
  // The fallback health is 5. Text that does not parse, or is not an object, loses everything,
  // while a member of the wrong type or out of int range loses only itself.
  const Case cases[] = {
      {"not json", {1, 5, 0, 0}},
      {R"({"level":7,"health":2,)", {1, 5, 0, 0}},
      {"[1,2,3]", {1, 5, 0, 0}},
      {"42", {1, 5, 0, 0}},
      {R"({"level":"7","health":2,"score":120,"scoreEarnedByBoss":0})", {1, 2, 120, 0}},
      {R"({"level":7,"health":true,"score":1.5,"scoreEarnedByBoss":null})", {7, 5, 0, 0}},
      {R"({"level":7,"health":2,"score":99999999999,"scoreEarnedByBoss":10})", {7, 2, 0, 10}},
      {R"({"level":-3,"health":2,"score":5,"scoreEarnedByBoss":0})", {1, 2, 5, 0}},
      {R"({"level":0,"health":2,"score":5,"scoreEarnedByBoss":0})", {1, 2, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared per case because the count is exact: a record with three bad members still gives one
    // report.
    engine::CrashReporter::ClearEntries();
    EXPECT_EQ(SavedState::FromJson(c.text, 5), c.expect);
    EXPECT_EQ(Reports(), 1u);
  }
}

TEST_F(SavedStateTest, MissingMembersAndExtraMembers) {
  // Absent members take fresh-run values without counting as faults.
  EXPECT_EQ(SavedState::FromJson(R"({"level":4})", 3), (SavedState{4, 3, 0, 0}));
  EXPECT_EQ(SavedState::FromJson(R"({"score":10,"level":6,"extra":[1]})", 3), (SavedState{6, 3, 10, 0}));
  EXPECT_EQ(Reports(), 0u);
}

}  // namespace
