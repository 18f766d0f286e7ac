#include "game/session/RunRules.h"

namespace game {

namespace {
constexpr int64_t kBossEvery = 5;
}  // namespace

bool RunRules::IsBossLevel(int64_t level) { return level > 0 && level % kBossEvery == 0; }

int RunRules::KillTarget(const std::array<int, 4>& counts) {
  int target = 0;
  for (std::size_t c = 0; c < counts.size(); ++c) target += counts[c] * kDeathsPerMeteor[c];
  return target;
}

bool RunRules::IsLastKill(int killTarget, int kills) { return int64_t{kills} + 1 == killTarget; }

LevelDecision RunRules::Decide(const LevelProgress& p) {
  LevelDecision d{LevelStep::InProgress, p.bossStagePlayed};
  const int64_t level = p.level;
  // The HUD came back to a level whose preceding fifth level was cleared without its
  // boss stage being fought in this visit: fight it now, before anything else.
  if (!p.startFromHome && IsBossLevel(level - 1) && !p.bossStageActive && !p.bossStagePlayed) {
    d.step = LevelStep::BossStageStarts;
    return d;
  }
  if (p.bossStageActive) {
    d.step = LevelStep::BossStage;
    return d;
  }
  if (IsBossLevel(level + 1)) d.bossStagePlayed = false;
  // A won boss stage clears its fifth level even at a target of 0: the boss's drops
  // reset the counters, and its defeat is what clears the level.
  const bool bossStageWon = IsBossLevel(level) && d.bossStagePlayed;
  if (p.killTarget <= 0 && !bossStageWon) {
    d.step = LevelStep::NoTarget;
  } else if (p.kills < p.killTarget) {
    d.step = LevelStep::InProgress;
  } else if (!p.playerLiving) {
    d.step = LevelStep::ClearedWhileDead;
  } else {
    d.step = !IsBossLevel(level) || d.bossStagePlayed ? LevelStep::LevelUp : LevelStep::BossStageEntered;
  }
  return d;
}

bool RunRules::ShowsLevelCompleteScreen(int level) { return !IsBossLevel(int64_t{level} - 1); }

bool RunRules::BossStagePending(int level, bool bossStageActive) { return bossStageActive && IsBossLevel(level); }

}  // namespace game
