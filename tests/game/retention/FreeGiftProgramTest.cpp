// The free gift through the real program: the free present killed at every frame
// around its press, and the bot taking the day's reward and the gift when it is home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClaimRun.h"

namespace game::test {
namespace {

class FreeGiftProgramTest : public ClaimRun {};

TEST_F(FreeGiftProgramTest, AKillAtAnyFrameOfTheFreePresentLosesNothingAndNeverGivesTwo) {
  ClaimKill c;
  // Pressed at 2 s, when the pinned clock reads 12:00:00; always stars.
  c.args = "--now 2027-01-04T11:59:58Z --set FreeGiftStarsProbablity=100";
  // Pressed again once taken, the gift offers an ad, which then fails to load.
  c.retryArgs = " --ads load-fail";
  c.claimTap = "HomeFreeGiftButton";
  c.keys = {"STARS", "dailyRewardTime"};
  c.unclaimed = {"", ""};
  c.claimed = {"550", "134435484000000000"};
  KillAtEveryFrame(c);
}

// The bot comes home after its first level (go-home switch on) and takes what is offered.
TEST_F(FreeGiftProgramTest, TheBotTakesTheDaysRewardAndTheFreeGiftWhenItIsHome) {
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 1 --bot --seconds 24 --now 2027-01-04T20:00:00Z --set GoToHomeAfterLevelComplete=1 "
                "--data-dir " + Path("d"),
                err),
            0)
      << err;
  const std::vector<std::string> left =
      Stored("d", {"Daily_Reward_Days_Claimed", "Last_Daily_Reward_Time", "dailyRewardTime"});
  EXPECT_EQ(left[0], "1");
  EXPECT_FALSE(left[1].empty());
  EXPECT_FALSE(left[2].empty()) << "the gift's timer runs";
}

}  // namespace
}  // namespace game::test
