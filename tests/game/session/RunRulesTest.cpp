/*
 * Checks the rules that decide how a run moves from level to level: which levels have a boss
 * stage, how many kills clear a level, and what happens next. The calls are static and take plain
 * numbers, so no world or store is set up. The small rules come first, mostly as tables of inputs
 * and answers. The last table feeds whole LevelProgress snapshots to Decide, which answers with a
 * step and the new value of the played flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "game/session/RunRules.h"

namespace {

using game::LevelProgress;
using game::LevelStep;
using game::RunRules;

constexpr int kMaxLevel = std::numeric_limits<int>::max();

TEST(RunRulesTest, EveryFifthLevelEndsInABossStage) {
  struct Case {
    int64_t level;
    bool boss;
  };
  // Being divisible by five is not enough: 0 and -5 are refused. 2147483645 is 5 * 429496729.
  const Case cases[] = {{1, false}, {4, false}, {5, true},       {6, false},
                        {10, true}, {0, false}, {-5, false},     // no level before the first
                        {2147483645, true},                      // the highest fifth level an int holds
                        {int64_t{kMaxLevel} + 1, false}};        // past the highest level, no overflow
  for (const Case& c : cases) EXPECT_EQ(RunRules::IsBossLevel(c.level), c.boss) << c.level;
}

TEST(RunRulesTest, KillTargetCountsEveryDeathIncludingSplitChildren) {
  struct Case {
    std::array<int, 4> counts;  // Small, Medium, Large, ExtraLarge
    int target;
  };
  // The weights are 1 for Small, 3 for Medium, 3 for Large and 7 for ExtraLarge, as children of a
  // Medium or Large do not split again. So {3, 2, 2, 0} gives 3 + 6 + 6 = 15, and an ExtraLarge
  // counts itself plus two Large, 1 + 2 * 3 = 7.
  const Case cases[] = {{{3, 2, 2, 0}, 15},  // a Medium and a Large split once
                        {{0, 0, 0, 1}, 7},   // an ExtraLarge into two Large
                        {{1, 1, 1, 1}, 14},
                        {{0, 0, 0, 0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(RunRules::KillTarget(c.counts), c.target);
}

TEST(RunRulesTest, KillsCountOnlyTowardALevelWithATarget) {
  EXPECT_TRUE(RunRules::CountsKills(15));
  EXPECT_FALSE(RunRules::CountsKills(0));  // a boss's drops
  EXPECT_FALSE(RunRules::CountsKills(-1));

  // The second argument is the count before the current kill: with 14 counted, this one makes 15.
  // At 15 the target was already met, so the answer is true for one kill per level.
  EXPECT_TRUE(RunRules::IsLastKill(15, 14));
  EXPECT_FALSE(RunRules::IsLastKill(15, 13));
  EXPECT_FALSE(RunRules::IsLastKill(15, 15));
  EXPECT_FALSE(RunRules::IsLastKill(0, 0));  // nothing left to clear during a boss stage
  // Adding one to this kill count would overflow an int; the answer must still be false.
  EXPECT_FALSE(RunRules::IsLastKill(kMaxLevel, kMaxLevel));
}

TEST(RunRulesTest, LevelCompleteScreenSkipsOnlyTheLevelAfterABossStage) {
  struct Case {
    int level;  // after the level-up (kept during a boss stage)
    bool shown;
  };
  // The level is the one just reached, so 6 and 11 follow boss levels 5 and 10. Level 1 is shown
  // because 0 is no boss level, and the lowest int checks that looking one level back does not
  // overflow.
  const Case cases[] = {{2, true},  {5, true},          // level 4 cleared
                        {6, false}, {11, false},        // the boss-won panel stood in
                        {7, true},  {1, true},  {std::numeric_limits<int>::min(), true}};
  for (const Case& c : cases) EXPECT_EQ(RunRules::ShowsLevelCompleteScreen(c.level), c.shown) << c.level;
}

TEST(RunRulesTest, BossStageIsPendingOnlyOnAFifthLevelWithTheStageSet) {
  EXPECT_TRUE(RunRules::BossStagePending(5, true));
  EXPECT_FALSE(RunRules::BossStagePending(5, false));
  EXPECT_FALSE(RunRules::BossStagePending(6, true));  // the level already rose
}

// One row of the table below, where the order of the tests inside Decide shows. A running boss
// stage wins over a missing target, and a dead tank wins over entering the boss stage. With target
// 0, three kills still give NoTarget, although 3 >= 0.
struct StepCase {
  const char* name;
  LevelProgress progress;
  LevelStep step;
  // The flag to carry into the next call. Levels 4 and 9 reset it, so a flag left from one boss
  // stage cannot skip the next. Level 6 keeps it, which is what stops BossStageStarts there.
  // Entering the stage at level 5 leaves it false.
  bool playedAfter;
};

// LevelProgress fields: level, killTarget, kills, playerLiving, bossStageActive,
// startFromHome, bossStagePlayed.
const StepCase kSteps[] = {
    {"short of the target", {1, 20, 19, true, false, true, false}, LevelStep::InProgress, false},
    {"last kill", {1, 20, 20, true, false, true, false}, LevelStep::LevelUp, false},
    {"kills past the target", {2, 8, 12, true, false, false, false}, LevelStep::LevelUp, false},
    {"cleared while the tank is dead", {3, 10, 10, false, false, true, false}, LevelStep::ClearedWhileDead, false},
    {"fifth level cleared", {5, 20, 20, true, false, false, false}, LevelStep::BossStageEntered, false},
    {"fifth level cleared while dead", {5, 20, 20, false, false, false, false}, LevelStep::ClearedWhileDead, false},
    {"boss stage running", {5, 0, 0, true, true, false, false}, LevelStep::BossStage, false},
    {"boss stage won, drops reset the counters", {5, 0, 0, true, false, false, true}, LevelStep::LevelUp, true},
    {"fifth level with its stage played", {10, 20, 20, true, false, false, true}, LevelStep::LevelUp, true},
    {"fifth level not started", {5, 0, 0, true, false, true, false}, LevelStep::NoTarget, false},
    {"no target, no boss stage before", {6, 0, 0, true, false, false, true}, LevelStep::NoTarget, true},
    {"no target, kills anyway", {2, 0, 3, true, false, true, false}, LevelStep::NoTarget, false},
    {"the level before a fifth clears the played flag", {4, 10, 3, true, false, true, true}, LevelStep::InProgress,
     false},
    {"the flag cleared before a fifth level's clear", {9, 10, 10, true, false, false, true}, LevelStep::LevelUp, false},
    {"back after a fifth level whose stage never ran", {6, 10, 3, true, false, false, false},
     LevelStep::BossStageStarts, false},
    {"... but not before the visit's first level-up", {6, 10, 3, true, false, true, false}, LevelStep::InProgress,
     false},
    {"... nor with its stage played", {6, 10, 3, true, false, false, true}, LevelStep::InProgress, true},
    {"... nor with a stage running", {6, 0, 0, true, true, false, false}, LevelStep::BossStage, false},
    {"no level before the first", {1, 10, 3, true, false, false, false}, LevelStep::InProgress, false},
    {"the highest level still rises", {kMaxLevel, 1, 1, true, false, false, false}, LevelStep::LevelUp, false},
};

TEST(RunRulesTest, DecidesTheLevelStep) {
  for (const StepCase& c : kSteps) {
    const game::LevelDecision d = RunRules::Decide(c.progress);
    EXPECT_EQ(d.step, c.step) << c.name;
    EXPECT_EQ(d.bossStagePlayed, c.playedAfter) << c.name;
  }
}

}  // namespace
