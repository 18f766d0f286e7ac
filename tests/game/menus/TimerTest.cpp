/*
 * Checks the timers that decide when something comes due, from stored instants to running
 * countdowns. TimerTest pins the wall clock at kStart and moves it by hand, so a due time written
 * to the store can be compared tick for tick. The format test needs neither clock nor world.
 * TimerCountdownTest instead steps a world whose host object carries the countdowns, and changes
 * the time scale to tell game time from real time. Both the pinned clock and the time scale are
 * process-wide and are put back in TearDown.
 */
#include "game/menus/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/store/Prefs.h"
#include "support/FreshProcess.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::FileTime;
using platform::WallClock;

// 2027-01-04 20:00:00 UTC.
constexpr int64_t kStart = FileTime::kUnixEpoch + 1'799'092'800LL * FileTime::kTicksPerSecond;

class Host : public engine::Behaviour {};

class TimerTest : public testing_support::FreshProcessTest {
 protected:
  void SetUp() override { WallClock::Pin(kStart, 60); }
  void TearDown() override { WallClock::UseSystemClock(); }
  // Sets the total time since the pin and does not add to it: 89 s followed by 90 s means 90 s
  // after kStart.
  static void Elapse(std::chrono::seconds s) { WallClock::SetElapsed(Timer::TimeSpan(s).count()); }
};

TEST_F(TimerTest, AKeyNeverWrittenIsDueNow) {
  for (const char* key : {"Last_Daily_Reward_Time", "Daily_Reward_Weekly_Refresh_Time", "TaskDayTimer", "dailyRewardTime"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Timer::IsFreeAvailable(key));
    EXPECT_EQ(Timer::NextTime(key), kStart);
    EXPECT_EQ(Timer::RemindingTimeSpan(key), Timer::TimeSpan::zero());
    EXPECT_FALSE(store().HasKey(key));  // reading writes nothing
  }
  EXPECT_TRUE(engine::CrashReporter::Entries().empty());
}

TEST_F(TimerTest, ADueInstantIsStoredAsUtcFileTimeTextAndComesDueWithTheClock) {
  const int64_t due = kStart + Timer::TimeSpan(90s).count();
  Timer::SetNextTime("TaskDayTimer", due);
  // The text is the UTC instant, whatever the local zone (pinned at +01:00 here).
  EXPECT_EQ(store().GetString("TaskDayTimer", ""), std::to_string(due));
  EXPECT_EQ(Timer::NextTime("TaskDayTimer"), due);

  struct Case {
    std::chrono::seconds elapsed;
    Timer::TimeSpan left;
    bool free;
  };
  // The due instant itself already counts as free, and past it the time left goes negative instead
  // of stopping at zero: at 150 s it is 90 - 150 = -60 s.
  const Case cases[] = {{0s, 90s, false}, {89s, 1s, false}, {90s, 0s, true}, {150s, -60s, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed.count());
    Elapse(c.elapsed);
    EXPECT_EQ(Timer::RemindingTimeSpan("TaskDayTimer"), c.left);
    EXPECT_EQ(Timer::IsFreeAvailable("TaskDayTimer"), c.free);
  }
}

TEST_F(TimerTest, SettingTheDeviceClockMovesTheDueInstantByTheSameAmount) {
  Timer::SetNextTime("dailyRewardTime", kStart + Timer::TimeSpan(1h).count());
  // The stored instant is absolute: due at +1 h and now at +2 h leaves -1 h, while the later pin
  // at -1 h leaves 2 h.
  WallClock::Pin(kStart + Timer::TimeSpan(2h).count(), 60);  // clock set two hours forward
  EXPECT_TRUE(Timer::IsFreeAvailable("dailyRewardTime"));
  EXPECT_EQ(Timer::RemindingTimeSpan("dailyRewardTime"), -1h);
  WallClock::Pin(kStart - Timer::TimeSpan(1h).count(), 60);  // and back
  EXPECT_FALSE(Timer::IsFreeAvailable("dailyRewardTime"));
  EXPECT_EQ(Timer::RemindingTimeSpan("dailyRewardTime"), 2h);
}

TEST_F(TimerTest, TextThatIsNoFileTimeReadsAsNowAndIsReportedOncePerValue) {
  const char* bad[] = {"", "soon", "-5", "12 34", "99999999999999999999999"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    engine::CrashReporter::ClearEntries();
    store().SetString("Last_Daily_Reward_Time", text);
    EXPECT_EQ(Timer::NextTime("Last_Daily_Reward_Time"), kStart);
    EXPECT_TRUE(Timer::IsFreeAvailable("Last_Daily_Reward_Time"));
    EXPECT_EQ(Timer::RemindingTimeSpan("Last_Daily_Reward_Time"), Timer::TimeSpan::zero());
    // Three reads of the same bad text came before this, yet one entry is expected.
    ASSERT_EQ(engine::CrashReporter::Entries().size(), 1u);
    EXPECT_EQ(engine::CrashReporter::Entries()[0].context, "Timer");
  }
  // A value of the wrong kind is just as unreadable.
  engine::CrashReporter::ClearEntries();
  // The digit 7 would be readable as text; it is the stored kind that makes it fail.
  store().SetInt("Daily_Reward_Weekly_Refresh_Time", 7);
  EXPECT_EQ(Timer::NextTime("Daily_Reward_Weekly_Refresh_Time"), kStart);
  EXPECT_EQ(engine::CrashReporter::Entries().size(), 1u);
}

TEST(TimerFormatTest, DaysHoursMinutesSecondsInAtLeastTwoDigitsAndNeverNegative) {
  using Parts = std::array<std::string, 4>;
  struct Case {
    Timer::TimeSpan span;
    Parts parts;
  };
  // Two digits are a minimum, so 123 days keep three. Fractions of a second are cut, not rounded,
  // so 999 ms shows 00. A negative span becomes zero as a whole, not part by part.
  const Case cases[] = {
      {24h + 2h + 3min + 45s, {"01", "02", "03", "45"}},
      {0s, {"00", "00", "00", "00"}},
      {9s, {"00", "00", "00", "09"}},
      {10s, {"00", "00", "00", "10"}},
      {23h + 59min + 59s, {"00", "23", "59", "59"}},
      {123 * 24h, {"123", "00", "00", "00"}},
      {std::chrono::milliseconds(999), {"00", "00", "00", "00"}},
      {-1s, {"00", "00", "00", "00"}},
      {-(24h + 5s), {"00", "00", "00", "00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span.count());
    EXPECT_EQ(Timer::GetTimeInNumberFormat(c.span), c.parts);
  }
}

class TimerCountdownTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Time::SetTimeScale(1); }
  engine::World world;
  // Has to be declared after world, because this initialiser calls into it.
  Host* host = world.CreateGameObject("TimerHost")->AddComponent<Host>();
  int ends = 0;
  std::function<void()> count = [this] { ++ends; };
};

TEST_F(TimerCountdownTest, ScheduleRunsItsTaskAfterGameTimeOnly) {
  Timer::Schedule(*host, 0.5f, count);
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) world.Step(0.25f);
  EXPECT_EQ(ends, 0);  // paused: no game time passes
  engine::Time::SetTimeScale(1);
  world.Step(0.25f);
  EXPECT_EQ(ends, 0);
  // 0.25 + 0.3 passes 0.5 s clearly, so the result does not hang on float equality.
  world.Step(0.3f);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerCountdownTest, CalculateWithTimeCountsRealTimeWhilePausedAndEndsOnce) {
  Timer timer;
  engine::Time::SetTimeScale(0);
  timer.CalculateWithTime(*host, 1.0f, count);
  world.Step(0.4f);
  world.Step(0.4f);
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(timer.remainingTime(), 0.2f, 1e-5f);
  world.Step(0.4f);
  EXPECT_EQ(ends, 1);
  for (int i = 0; i < 5; ++i) world.Step(0.4f);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerCountdownTest, StoppedReplacedOrOrphanedCountdownsNeverEnd) {
  {
    Timer stopped;
    stopped.CalculateWithTime(*host, 0.5f, count);
    stopped.StopCoroutine();
    Timer restarted;
    restarted.CalculateWithTime(*host, 0.5f, count);
    restarted.CalculateWithTime(*host, 2.0f, count);  // replaces the first
    // One second in all: a surviving first countdown would have ended at 0.5 s, and the 2 s one is
    // not due yet.
    for (int i = 0; i < 4; ++i) world.Step(0.25f);
    EXPECT_EQ(ends, 0);
    Timer dropped;
    dropped.CalculateWithTime(*host, 0.5f, count);
  }  // every timer gone: their countdowns stop with them
  // Three more seconds, beyond the 1 s the restarted countdown had left and the 0.5 s of the
  // dropped one.
  for (int i = 0; i < 12; ++i) world.Step(0.25f);
  EXPECT_EQ(ends, 0);

  Timer timer;
  timer.CalculateWithTime(*host, 0.5f, count);
  world.Destroy(&host->gameObject());
  for (int i = 0; i < 4; ++i) world.Step(0.25f);
  EXPECT_EQ(ends, 0);
  timer.StopCoroutine();  // its host is gone: nothing to stop, and no crash
}

}  // namespace
}  // namespace game
