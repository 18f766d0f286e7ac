// Reminders as the gameplay scene schedules them: the general reminder at every scene
// start, the remote switch and delay, test mode, the permission ask, the push topics and
// the launch data.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/ads/AdsManager.h"
#include "game/retention/NotificationManager.h"
#include "game/scene/GameplayScene.h"
#include "game/session/RcPrefData.h"
#include "platform/clock/FileTime.h"
#include "game/menus/Timer.h"
#include "platform/clock/WallClock.h"
#include "platform/journal/Journal.h"
#include "platform/notify/LocalNotifications.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

using platform::FileTime;
using platform::LocalNotifications;

// The clock is pinned before a test loads the scene, so due times compare exactly against `start`.
// Log lines are collected from construction on, and a test clears `log` where lines from an
// earlier start would confuse its check.
class NotificationScene : public testing::Test {
 protected:
  NotificationScene() {
    start = FileTime::ParseIso8601("2027-01-04T20:00:00Z")->ticks;
    platform::WallClock::Pin(start, 0);
    // This week's task set is drawn already, so the scene schedules no task reminder.
    game::Timer::SetNextTime("TaskDayTimer", start + 86'400 * FileTime::kTicksPerSecond);
    // The sink holds `this` and writes into `log`, so it must be removed before the fixture goes.
    logSink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
  }
  // Runs before the members are destroyed: the sink is gone by the time `log` and the scene are
  // torn down. The clock is global, so it is unpinned here for the tests that follow.
  ~NotificationScene() override {
    engine::Log::RemoveSink(logSink);
    platform::WallClock::UseSystemClock();
  }
  void StartScene() {
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    scene.Step();
  }
  // A failed ASSERT returns from this helper only; the calling test carries on.
  void OpenJournal() {
    std::string error;
    ASSERT_TRUE(platform::Journal::Open(folder.path() / "j.jsonl", error)) << error;
  }
  // Closes the journal before reading it back. Each call uses the same path, so a caller that
  // expects an event to be absent relies on Open starting the file afresh.
  std::string CloseJournal() {
    platform::Journal::Close();
    std::ifstream in(folder.path() / "j.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  SceneWorld scene{1};
  testing_support::TempFolder folder;
  int64_t start = 0;
  int logSink = 0;
  std::vector<std::string> log;
};

// The scene starts twice, first at once and then through a requested load, yet one reminder is
// left because both starts schedule under the same id.
TEST_F(NotificationScene, EverySceneStartLeavesOneGeneralReminderWithAPairedText) {
  StartScene();
  scene.world.LoadScene(GameplayScene::kBuildIndex);
  scene.Step();
  scene.Step();
  const std::vector<platform::ScheduledNotification> p = LocalNotifications::pending();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].id, NotificationManager::kReminderId);
  EXPECT_EQ(p[0].due - start, 86'400 * FileTime::kTicksPerSecond);
  EXPECT_EQ(p[0].intent, "");
  NotificationManager* n = NotificationManager::Instance();
  ASSERT_NE(n, nullptr);
  // Title and body are paired by index: a title found at position 2 must come with the body at
  // position 2.
  const auto at = std::find(n->titles().begin(), n->titles().end(), p[0].title);
  ASSERT_NE(at, n->titles().end()) << p[0].title;
  EXPECT_EQ(p[0].text, n->bodies()[static_cast<size_t>(at - n->titles().begin())]);
}

struct DelayCase {
  const char* name;
  bool shouldSchedule;
  int32_t scheduleTime;  // 0: the default
  bool testMode;
  int64_t expectedSeconds;  // -1: nothing scheduled
};
// Test mode overrides the remote delay, so 3,000,000 s becomes 300 s, but it does not override the
// switch. 3,000,000 / 86,400 is about 34.7 days.
const DelayCase kDelays[] = {
    {"default day", true, 0, false, 86'400},
    {"remote delay of about 35 days", true, 3'000'000, false, 3'000'000},
    {"test mode", true, 3'000'000, true, 300},
    {"switched off", false, 0, false, -1},
    {"switched off in test mode", false, 0, true, -1},
};

TEST_F(NotificationScene, TheGeneralReminderFollowsTheRemoteSwitchAndDelay) {
  for (const DelayCase& c : kDelays) {
    SCOPED_TRACE(c.name);
    LocalNotifications::Reset();
    RcPrefData::SetNotificationShouldSchedule(c.shouldSchedule);
    // A 0 leaves the stored delay alone, and the loop never writes the default back. The default
    // row therefore has to come before the rows that set 3,000,000.
    if (c.scheduleTime) RcPrefData::SetNotificationScheduleTime(c.scheduleTime);
    AdsManager::testMode = c.testMode;
    OpenJournal();
    StartScene();
    const std::string journal = CloseJournal();
    // The flag is static. It is cleared before the assertions, since a failing ASSERT_EQ would
    // leave the test with it still on.
    AdsManager::testMode = false;
    const std::vector<platform::ScheduledNotification> p = LocalNotifications::pending();
    const bool sent = journal.find(R"("name":"NotificationOfflineSend")") != std::string::npos;
    if (c.expectedSeconds < 0) {
      EXPECT_TRUE(p.empty());
      EXPECT_FALSE(sent) << "the event follows only a reminder that was scheduled";
      continue;
    }
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].due - start, c.expectedSeconds * FileTime::kTicksPerSecond);
    EXPECT_TRUE(sent) << journal;
  }
}

TEST_F(NotificationScene, TheRemoteSwitchStopsEveryReminderId) {
  RcPrefData::SetNotificationShouldSchedule(false);
  StartScene();
  NotificationManager* n = NotificationManager::Instance();
  ASSERT_NE(n, nullptr);
  for (int32_t id : {10, 11, 12, 13}) EXPECT_FALSE(n->ScheduleNotification("t", "b", "", id, 86'400)) << id;
  EXPECT_TRUE(LocalNotifications::pending().empty());
  RcPrefData::SetNotificationShouldSchedule(true);
  // The same manager now accepts what it refused above, so the switch is read on each call and not
  // kept from the scene start. The refused ids left nothing behind, hence one pending entry.
  EXPECT_TRUE(n->ScheduleNotification("t", "b", "", 13, 600));
  EXPECT_EQ(LocalNotifications::pending().size(), 1u);
}

struct PermissionCase {
  int sdk;
  bool granted;
  bool asks;
};

// Android has required a runtime permission for notifications since API level 33. Level 32 must
// not ask even without the grant, and level 33 must not ask once it is granted.
TEST_F(NotificationScene, PermissionIsAskedOnlyFromLevel33WhenNotGranted) {
  for (const PermissionCase& c : {PermissionCase{32, false, false}, PermissionCase{33, false, true},
                                  PermissionCase{34, false, true}, PermissionCase{33, true, false}}) {
    SCOPED_TRACE(c.sdk);
    LocalNotifications::Reset();
    LocalNotifications::SetDevice(c.sdk, c.granted);
    // Without this, the line logged by an asking row would still be found in the last row, which
    // expects none.
    log.clear();
    StartScene();
    EXPECT_EQ(LocalNotifications::permissionRequests(), c.asks ? 1 : 0);
    EXPECT_EQ(Logged(NotificationManager::kPermissionLog), c.asks);
  }
}

TEST_F(NotificationScene, TheTestTopicIsJoinedOnlyInTestMode) {
  StartScene();
  EXPECT_TRUE(LocalNotifications::channelCreated());
  EXPECT_EQ(LocalNotifications::topics(), std::vector<std::string>{"ALL"});
  LocalNotifications::Reset();
  AdsManager::testMode = true;
  StartScene();
  AdsManager::testMode = false;
  // The whole list is compared, so order counts and a topic left over from the first start would
  // fail the check.
  EXPECT_EQ(LocalNotifications::topics(), (std::vector<std::string>{"ALL", "Test_Topic"}));
}

TEST_F(NotificationScene, LaunchDataThatIsNoObjectIsIgnored) {
  StartScene();
  NotificationManager* n = NotificationManager::Instance();
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(n->NotificationIntent(""));
  // Valid JSON is not enough: arrays, strings, numbers and null are refused too, and so is a
  // complete object with text after it. An empty object passes.
  for (const char* bad : {"{", "[1,2]", "\"text\"", "12", "{\"a\":1} trailing", "null"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(n->NotificationIntent(bad));
  }
  EXPECT_TRUE(n->NotificationIntent("{}"));
  EXPECT_TRUE(n->NotificationIntent(R"({"reward":"daily"})"));
}

TEST_F(NotificationScene, AGameOpenedFromABrokenNotificationStillStarts) {
  // Must be set before the scene starts, because the launch data is taken up during the start.
  LocalNotifications::SetLaunchData("{\"unterminated");
  StartScene();
  EXPECT_NE(NotificationManager::Instance(), nullptr);
  EXPECT_EQ(LocalNotifications::pending().size(), 1u) << "the scene went on to schedule its reminder";
}

TEST_F(NotificationScene, AReminderDueWhileRunningBecomesAToast) {
  StartScene();
  NotificationManager* n = NotificationManager::Instance();
  ASSERT_NE(n, nullptr);
  ASSERT_TRUE(n->ScheduleNotification("Gift ready", "Come back", "", 13, 1));
  log.clear();
  // Two seconds pass the 1 s reminder but not the general one, which is a day away.
  platform::WallClock::SetElapsed(2 * FileTime::kTicksPerSecond);
  scene.Step();
  EXPECT_TRUE(Logged("notification 13: Gift ready - Come back"));
  // The toast joins title and body with a space, while the notification's own log line uses a
  // dash. Only these fragments are matched, so the rest of the toast line may change.
  const bool toasted = std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.find("toast") != std::string::npos && l.find("Gift ready Come back") != std::string::npos;
  });
  EXPECT_TRUE(toasted);
}

}  // namespace
}  // namespace game::test
