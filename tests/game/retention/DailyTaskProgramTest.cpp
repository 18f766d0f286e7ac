// A task claim through the real program, killed at every frame around it.
#include <gtest/gtest.h>

#include <string>

#include "ClaimRun.h"

namespace game::test {
namespace {

class DailyTaskProgramTest : public ClaimRun {};

TEST_F(DailyTaskProgramTest, AKillAtAnyFrameOfATaskClaimLosesNothingAndNeverPaysTwice) {
  const std::string set =
      R"({"dailyTaskId":"A","dailyTaskItems":[{"taskId":"DESTROY_X_BOMBS","taskTitle":"DESTROY 50 ROCKS",)"
      R"("taskCount":50,"rewardTxt":"200","rewardType":"star","rewardCount":200}]})";
  ClaimKill c;
  // The set runs until 2027-01-11; its task is complete.
  c.args = "--now 2027-01-04T20:00:00Z '--set' 'DailyTaskData=[" + set + "]' '--set' 'CurrentDailyTask=" + set +
           "' --set TaskDayTimer:string=134441712000000000 --set DailyTaskDESTROY_X_BOMBS=50";
  c.prelude = "at 2 tap HomeDailyTaskButton\n";
  c.claimTap = "Task0Button";
  c.claimAt = 3;
  c.keys = {"STARS", "DailyTaskDESTROY_X_BOMBS/Claimed"};
  c.unclaimed = {"", ""};
  c.claimed = {"700", "1"};
  KillAtEveryFrame(c);
}

}  // namespace
}  // namespace game::test
