// The daily reward through the real program: a scripted claim at a pinned instant,
// a broken remote document, and the claim killed at every frame around it.
#include <gtest/gtest.h>

#include <string>

#include "ClaimRun.h"
#include "platform/json/Json.h"

namespace game::test {
namespace {

constexpr const char* kWeeks =
    R"([{"weeklyData":[{"id":0,"day":1,"rewardType":"STAR","rewardStar":100},{"day":2,"rewardType":"FREEZE","freeze":3}]}])";
// Opened at 2 s (the loading screen takes the first 1.3 s), day 1 pressed at 3 s, when the
// pinned clock reads 20:00:00.
constexpr const char* kClaim = "at 2 tap HomeDailyRewardButton\nat 3 tap DailyRewardDay1Button\n";
const std::string kArgs = std::string("--now 2027-01-04T19:59:57Z '--set' 'DailyRewardData=") + kWeeks + "'";

class DailyRewardProgramTest : public ClaimRun {};

TEST_F(DailyRewardProgramTest, AScriptedClaimGrantsSchedulesTheReminderAndSetsTheNextClaim) {
  std::string err;
  ASSERT_EQ(Play("d", kArgs + " --journal " + Path("j.jsonl"), std::string(kClaim) + "at 4 quit\n", err), 0) << err;
  EXPECT_EQ(Stored("d", {"Daily_Reward_Days_Claimed", "STARS", "Last_Daily_Reward_Time"}),
            (std::vector<std::string>{"1", "600", "134436528000000000"}));
  const std::string journal = Read(Path("j.jsonl"));
  EXPECT_NE(journal.find(R"("type":"notification","action":"scheduled","id":11,"title":"Dont miss out on today's loot!🎖",)"
                         R"("text":"Claim your Daily rewards with upgraded might!","seconds":86400)"),
            std::string::npos)
      << journal;
}

TEST_F(DailyRewardProgramTest, AWeekOfAnUnknownRewardTypeGivesABuiltInWeek) {
  std::string err;
  ASSERT_EQ(Play("d", R"(--now 2027-01-04T20:00:00Z '--set' 'DailyRewardData=[{"weeklyData":[{"rewardType":"GOLD"}]}]')",
                 "at 2 tap HomeDailyRewardButton\nat 3 quit\n", err),
            0)
      << err;
  const platform::Json week = platform::json::Parse(Stored("d", {"CURRENT_WEEK_DATA"})[0]);
  ASSERT_TRUE(week.is_array());
  EXPECT_EQ(week.size(), 7u);
}

TEST_F(DailyRewardProgramTest, AKillAtAnyFrameOfTheClaimLosesNothingAndNeverClaimsTwice) {
  ClaimKill c;
  c.args = kArgs;
  c.prelude = "at 2 tap HomeDailyRewardButton\n";
  c.claimTap = "DailyRewardDay1Button";
  c.claimAt = 3;
  c.keys = {"Daily_Reward_Days_Claimed", "STARS", "Last_Daily_Reward_Time"};
  c.unclaimed = {"0", "", ""};  // the week was drawn; the stars are still the default
  c.claimed = {"1", "600", "134436528000000000"};
  KillAtEveryFrame(c);
}

}  // namespace
}  // namespace game::test
