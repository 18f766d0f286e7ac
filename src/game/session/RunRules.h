#pragma once
// The rules of a run's levels: which levels end in a boss stage, how many meteor deaths
// clear a level and what each change of the kill count leads to. Pure functions of the
// values they are given: GameManager applies the outcome, the HUD shows it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// What the run's counters say after a kill, a boss hit or the end of a boss stage.
enum class LevelStep {
  BossStageStarts,   // back at a level after a fifth one whose boss stage never ran: it runs now
  BossStage,         // a boss stage runs: the bar shows the boss's health
  NoTarget,          // nothing to destroy: an empty bar that never counts as cleared
  InProgress,        // fewer kills than the target
  ClearedWhileDead,  // target met while the tank is dead: decided again once it lives
  LevelUp,           // cleared: the level rises
  BossStageEntered,  // a fifth level cleared: its boss stage comes before the level rises
};

// The counters and flags a step is decided from.
struct LevelProgress {
  int level = 1;
  int killTarget = 0;
  int kills = 0;
  bool playerLiving = true;
  bool bossStageActive = false;
  // The HUD's view of its current visit: no level-up yet since it opened, and whether the
  // boss stage of the current block of five levels has been played.
  bool startFromHome = true;
  bool bossStagePlayed = false;
};

struct LevelDecision {
  LevelStep step = LevelStep::InProgress;
  // The played flag after this step: it clears on the level before a fifth one, so the
  // coming block's boss stage is still to be fought.
  bool bossStagePlayed = false;
};

class RunRules {
 public:
  // Deaths one meteor of each category (Small, Medium, Large, ExtraLarge) produces, split
  // children included: a Small does not split, a Medium and a Large split once, an
  // ExtraLarge into two Large.
  static constexpr std::array<int, 4> kDeathsPerMeteor{1, 3, 3, 7};

  // Every fifth level (5, 10, 15, ...) ends in a boss stage. Takes a 64-bit level so the
  // neighbours of the highest level can be asked about without overflow.
  static bool IsBossLevel(int64_t level);

  // Meteor deaths that clear a level releasing `counts` meteors per category.
  static int KillTarget(const std::array<int, 4>& counts);
  // Deaths count toward the level only while it has a target (a boss's drops have none).
  static bool CountsKills(int killTarget) { return killTarget > 0; }
  // The next death completes the level.
  static bool IsLastKill(int killTarget, int kills);

  static LevelDecision Decide(const LevelProgress& p);

  // After a level-up to `level` (or, during a boss stage, at the level kept for it):
  // whether the level-complete screen follows. It does not after the level that ended in
  // a boss stage: that level's screen came when its stage was entered, and the boss-won
  // panel stands in for it at the end.
  static bool ShowsLevelCompleteScreen(int level);
  // The level has been cleared and its boss stage is still to be fought.
  static bool BossStagePending(int level, bool bossStageActive);
};

}  // namespace game
