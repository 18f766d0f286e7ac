// The desktop stand-in of the notification plug-in: a schedule kept in a file, times on
// the wall clock, the same id replacing, due reminders shown while running and overdue
// ones reported at the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/journal/Journal.h"
#include "platform/notify/LocalNotifications.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Due times and SetElapsed count in these ticks, while scheduleNotification takes milliseconds, so
// a delay of 5'000 must come back as start + 5 * kSecond.
constexpr int64_t kSecond = FileTime::kTicksPerSecond;

// The schedule, the journal and the clock are reached through static calls and would carry over
// from one test to the next, so the fixture resets the schedule on both sides of each test.
class LocalNotificationsTest : public testing::Test {
 protected:
  LocalNotificationsTest() {
    LocalNotifications::Reset();
    start = FileTime::ParseIso8601("2027-01-04T20:00:00Z")->ticks;
    // With the clock pinned, a due time is exactly start plus the delay and can be compared for
    // equality. Tests move time with SetElapsed.
    WallClock::Pin(start, 0);
  }
  // This body runs before the members are destroyed, so the journal is closed while its folder
  // still exists.
  ~LocalNotificationsTest() override {
    LocalNotifications::Reset();
    Journal::Close();
    WallClock::UseSystemClock();
  }
  // The channel has to be created before anything is scheduled; without it scheduleNotification
  // returns false.
  void OpenWithChannel() {
    LocalNotifications::Open(file());
    LocalNotifications::createNotificationChannel();
  }
  std::filesystem::path file() const { return folder.path() / "notifications.json"; }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before a following Open reads it.
  void Write(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testing_support::TempFolder folder;
  int64_t start = 0;
};

TEST_F(LocalNotificationsTest, TheSameIdReplacesAndTheScheduleOutlivesTheProgram) {
  OpenWithChannel();
  ASSERT_TRUE(LocalNotifications::scheduleNotification("A", "a", "", 11, 86'400'000));
  ASSERT_TRUE(LocalNotifications::scheduleNotification("B", "b", "{}", 10, 5'000));
  // 3'000'000'000 ms is above 2'147'483'647, the largest signed 32-bit value; it must come back as
  // 3'000'000 seconds.
  ASSERT_TRUE(LocalNotifications::scheduleNotification("C", "c", "", 11, 3'000'000'000));
  std::vector<ScheduledNotification> p = LocalNotifications::pending();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].id, 10);
  EXPECT_EQ(p[0].due, start + 5 * kSecond);
  EXPECT_EQ(p[1].title, "C") << "the later schedule of id 11 replaced the first";
  EXPECT_EQ(p[1].due, start + 3'000'000 * kSecond) << "delays beyond 32-bit milliseconds keep their length";
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".part"));

  // Reset followed by Open plays a restart: what pending() returns now can only have come from the
  // file.
  LocalNotifications::Reset();
  LocalNotifications::Open(file());
  p = LocalNotifications::pending();
  ASSERT_EQ(p.size(), 2u) << Read(file());
  EXPECT_EQ(p[0].intent, "{}");
  EXPECT_EQ(p[1].due, start + 3'000'000 * kSecond);
  EXPECT_TRUE(LocalNotifications::cancelNotification(10));
  // The first cancel removed id 10, so a second one finds nothing and says so by returning false.
  EXPECT_FALSE(LocalNotifications::cancelNotification(10));
  EXPECT_EQ(LocalNotifications::pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, NothingIsScheduledBeforeTheChannelExists) {
  LocalNotifications::Open(file());
  EXPECT_FALSE(LocalNotifications::scheduleNotification("A", "a", "", 10, 1000));
  EXPECT_TRUE(LocalNotifications::pending().empty());
  // Neither Open nor the refused call may create the file.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(LocalNotificationsTest, DueRemindersAreShownOnceWhileRunning) {
  OpenWithChannel();
  std::vector<std::string> shown;
  // The sink holds a reference to the local vector, so Update must not run after this test body
  // ends.
  LocalNotifications::SetInGameSink([&](const ScheduledNotification& n) { shown.push_back(n.title); });
  LocalNotifications::scheduleNotification("soon", "a", "", 10, 2'000);
  LocalNotifications::scheduleNotification("later", "b", "", 11, 60'000);
  // A reminder is due from the exact tick on: 2'000 ms is 2 * kSecond, so one tick less shows
  // nothing and equality shows it.
  WallClock::SetElapsed(2 * kSecond - 1);
  LocalNotifications::Update();
  EXPECT_TRUE(shown.empty()) << "one tick early";
  WallClock::SetElapsed(2 * kSecond);
  LocalNotifications::Update();
  LocalNotifications::Update();
  EXPECT_EQ(shown, std::vector<std::string>{"soon"});
  ASSERT_EQ(LocalNotifications::pending().size(), 1u);
  LocalNotifications::Reset();
  LocalNotifications::Open(file());
  EXPECT_EQ(LocalNotifications::pending().size(), 1u) << "the shown one is gone from the file too";
}

TEST_F(LocalNotificationsTest, OverdueRemindersAreReportedAtStartAndTheNewestOpensTheGame) {
  std::string error;
  ASSERT_TRUE(Journal::Open(folder.path() / "j.jsonl", error)) << error;
  OpenWithChannel();
  LocalNotifications::scheduleNotification("old", "a", "{\"from\":1}", 11, 1'000);
  LocalNotifications::scheduleNotification("newer", "b", "{\"from\":2}", 12, 2'000);
  LocalNotifications::scheduleNotification("future", "c", "", 10, 100'000);
  LocalNotifications::Reset();
  // At 50 seconds the delays of 1 and 2 seconds have passed and the one of 100 has not, so Open
  // must drop ids 11 and 12 and keep id 10.
  WallClock::SetElapsed(50 * kSecond);
  LocalNotifications::Open(file());
  EXPECT_EQ(LocalNotifications::launchData(), "{\"from\":2}");
  ASSERT_EQ(LocalNotifications::pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::pending()[0].id, 10);
  // The journal is closed before it is read back, so that its lines are complete in the file.
  Journal::Close();
  const std::string journal = Read(folder.path() / "j.jsonl");
  for (const char* line : {R"("action":"scheduled","id":11,"title":"old","text":"a","seconds":1)",
                           R"("action":"overdue","id":11)", R"("action":"overdue","id":12)"})
    EXPECT_NE(journal.find(line), std::string::npos) << line << "\n" << journal;
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleStartsEmpty) {
  // Each text fails at a different step: no content, no JSON, no list, an id that is text, a due
  // that is no time, a due without a zone, and an id too large for 32 bits.
  const char* files[] = {
      "",
      "not json",
      R"({"notifications": 3})",
      R"({"notifications": [{"id": "ten", "title": "a", "text": "b", "due": "2027-01-05T20:00:00Z"}]})",
      R"({"notifications": [{"id": 10, "title": "a", "text": "b", "due": "tomorrow"}]})",
      R"({"notifications": [{"id": 10, "title": "a", "text": "b", "due": "2027-01-05T20:00:00"}]})",
      R"({"notifications": [{"id": 99999999999, "title": "a", "text": "b", "due": "2027-01-05T20:00:00Z"}]})",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    Write(text);
    LocalNotifications::Reset();
    LocalNotifications::Open(file());
    EXPECT_TRUE(LocalNotifications::pending().empty());
  }
  // The good file differs from the bad entries above only in the flawed field, which shows that
  // the flaw emptied the schedule and not the layout.
  Write(R"({"notifications": [{"id": 10, "title": "a", "text": "b", "due": "2027-01-05T20:00:00Z"}]})");
  LocalNotifications::Open(file());
  ASSERT_EQ(LocalNotifications::pending().size(), 1u) << "a good file is read";
  EXPECT_EQ(LocalNotifications::pending()[0].due, start + 86'400 * kSecond);
}

}  // namespace
}  // namespace platform
