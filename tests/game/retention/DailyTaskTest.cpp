// The task tracker and its screen: the weekly draw and its counter reset, counting with
// the feature unlocked, claims, the cards' buttons and the documents that break.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "RetentionFixture.h"
#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/ads/AdsManager.h"
#include "game/menus/Timer.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/retention/FreeGift.h"
#include "game/retention/TaskItem.h"
#include "game/scene/AutoPlayer.h"
#include "game/scene/AutoStart.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// The stored set is compared with this text character by character after a draw, so the order of
// the fields and the lack of spaces matter.
constexpr const char* kSetA =
    R"({"dailyTaskId":"A","dailyTaskItems":[)"
    R"({"taskId":"DESTROY_X_BOMBS","taskTitle":"DESTROY 50 ROCKS","taskCount":50,"rewardTxt":"200","rewardType":"star","rewardCount":200},)"
    R"({"taskId":"DAILY_LOGIN","taskTitle":"LOG IN","taskCount":1,"rewardTxt":"2","rewardType":"shield","rewardCount":2}]})";
// Shares no task with set A, so a test can see which counters a change of set touches.
constexpr const char* kSetB =
    R"({"dailyTaskId":"B","dailyTaskItems":[)"
    R"({"taskId":"USE_X_POWERUPS","taskTitle":"USE 3 POWERUPS","taskCount":3,"rewardTxt":"1","rewardType":"freeze","rewardCount":1}]})";
const std::string kBoth = std::string("[") + kSetA + "," + kSetB + "]";

const int64_t kMonday = At("2027-01-04T20:00:00Z");

// Works on the tracker that the running scene owns, so the helpers that go through Tasks() need a
// start first. Counters and claims are read from GameData, where they outlive a restart.
class DailyTaskTest : public RetentionTest {
 protected:
  static DailyTaskMenu& Tasks() { return *MenuController::Instance()->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask); }
  // Counter and claimed mark are separate keys of one task, so a task can be complete and not yet
  // claimed.
  static int32_t Counter(const char* id) { return GameData::GetInt(DailyTaskMenu::CounterKey(id)); }
  static int32_t Claimed(const char* id) { return GameData::GetInt(DailyTaskMenu::ClaimedKey(id)); }
  static std::string CurrentId() { return Tasks()._currentTasks.dailyTaskId; }
  // Set A current for the rest of the week, the feature unlocked.
  void StartOnSetA(int64_t now = kMonday) {
    RcPrefData::SetDailyTaskData(kBoth);
    GameData::SetString(DailyTaskMenu::kCurrentKey, kSetA);
    Timer::SetNextTime(DailyTaskMenu::kTimerKey, now + 3 * kDay);
    StartAt(now);
    GameManager::Instance->tasksEnabled = true;
  }
  // `set` the whole document and the current set for another day.
  static void UseOnlySet(const std::string& set) {
    RcPrefData::SetDailyTaskData("[" + set + "]");
    GameData::SetString(DailyTaskMenu::kCurrentKey, set);
    Timer::SetNextTime(DailyTaskMenu::kTimerKey, kMonday + kDay);
  }
  void Open() {
    TapAndSettle("HomeDailyTaskButton");
    ASSERT_EQ(Current(), MenuType::DailyTask);
  }
  // Finds the card by its name, counted from 0, and looks again on each call because the cards are
  // rebuilt when a count changes. It returns a reference, so a missing card throws, which gtest
  // reports as a failure of the test.
  static TaskItem& Card(int i) {
    engine::GameObject& list = Tasks()._content->gameObject();
    for (size_t c = 0; c < list.childCount(); ++c)
      if (list.GetChild(c)->name() == "Task" + std::to_string(i) + "Card") return *list.GetChild(c)->GetComponent<TaskItem>();
    throw std::runtime_error("no card " + std::to_string(i));
  }
  // The button's caption is the text on its first child.
  static std::string Label(int i) { return Card(i).itemBtn->gameObject().GetChild(0)->GetComponent<ui::Text>()->text; }
};

TEST_F(DailyTaskTest, AFreshStartDrawsASetForTheWeekWithTheLoginCounted) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    // No set and a timer that is due, so each seed draws anew and not from what the last pass
    // stored.
    GameData::SetString(DailyTaskMenu::kCurrentKey, "");
    Timer::SetNextTime(DailyTaskMenu::kTimerKey, kMonday);
    RcPrefData::SetDailyTaskData(kBoth);
    // Seeded before the start, since the draw happens there. Either set may come up for a seed, so
    // the checks below follow the id that was drawn.
    engine::Random::InitState(seed);
    StartAt(kMonday);
    // The login is counted at the end of the scene's first frame, so one step is needed before the
    // counter is read.
    scene.Step();
    const std::string id = CurrentId();
    ASSERT_TRUE(id == "A" || id == "B") << id;
    EXPECT_EQ(GameData::GetString(DailyTaskMenu::kCurrentKey), id == "A" ? kSetA : kSetB);
    EXPECT_EQ(GameData::GetString(DailyTaskMenu::kTimerKey), "134441712000000000");
    // Only set A has the login task. With set B the same login has nothing to count for.
    EXPECT_EQ(Counter("DAILY_LOGIN"), id == "A" ? 1 : 0);
    EXPECT_EQ(Reminder(12),
              "Attention! Tank Commander! / Your weekly mission awaits, Take epic challenges and Conquer! in 604800 s");
  }
}

// The bot plays until sixty rocks have died: the count stops at the target with one toast.
TEST(DailyTaskBot, SixtyRockDeathsCountFiftyAndCompleteOnce) {
  // Builds its own world with a bot in place of the fixture, so the clock, the log sink and the
  // toast sink are set and put back by hand.
  SceneWorld scene(1, [](engine::World&, engine::GameObject& root) {
    root.AddComponent<AutoStart>();
    root.AddComponent<AutoPlayer>();
  });
  platform::WallClock::Pin(kMonday, 0);
  // Level after level without going home in between.
  RcPrefData::SetGoToHomeAfterLevelComplete(false);
  RcPrefData::SetDailyTaskData(kBoth);
  GameData::SetString(DailyTaskMenu::kCurrentKey, kSetA);
  Timer::SetNextTime(DailyTaskMenu::kTimerKey, kMonday + 3 * kDay);
  int deaths = 0;
  // Deaths are taken from the progress lines in the log, not from the counter, because the counter
  // stops at 50 while the test has to go on to 60.
  const int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& line) {
    deaths += line.find("daily task progress: DESTROY_X_BOMBS") != std::string::npos;
  });
  std::vector<std::string> toasts;
  scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
  scene.Step();
  Utils::SetToastSink([&](std::string_view m, float) { toasts.emplace_back(m); });
  // The instance exists only once the scene is loaded. While this is off no rock would count.
  GameManager::Instance->tasksEnabled = true;
  // The limit of 54000 frames keeps a bot that is stuck from running for ever; the loop normally
  // ends at the sixtieth death.
  for (int frame = 0; frame < 60 * 900 && deaths < 60; ++frame) scene.Step();
  // Both sinks hold references to locals of this test, so they must go before it returns. The
  // clock is shared as well and would stay pinned for later tests.
  Utils::SetToastSink({});
  engine::Log::RemoveSink(sink);
  platform::WallClock::UseSystemClock();
  // At least sixty, since one frame can bring several deaths. A failure prints the menu the bot
  // was in.
  EXPECT_GE(deaths, 60) << MenuTypeName(MenuController::Instance()->GetCurrentMenu());
  EXPECT_EQ(GameData::GetInt(DailyTaskMenu::CounterKey("DESTROY_X_BOMBS")), 50);
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "TASK COMPLETED \nDESTROY 50 ROCKS"), 1);
}

TEST_F(DailyTaskTest, CountsStopAtTheTargetWithOneToastAndTheClaimPaysOnce) {
  StartOnSetA();
  // Ten calls more than the target: they must neither raise the counter above 50 nor show a second
  // toast.
  for (int i = 0; i < 60; ++i) Tasks().UpdateTask(TaskIds::DESTROY_X_BOMBS);
  EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 50);
  EXPECT_EQ(toasts, std::vector<std::string>{"TASK COMPLETED \nDESTROY 50 ROCKS @3.0"});
  EXPECT_TRUE(GameManager::Instance->isTaskUnlock);
  Open();
  EXPECT_EQ(Label(0), "CLAIM");
  EXPECT_FLOAT_EQ(Card(0).progress->fillAmount, 1);
  TapAndSettle("Task0Button");
  // 500 stars to begin with and 200 for the task.
  EXPECT_EQ(GameData::Stars(), 700);
  EXPECT_EQ(Claimed("DESTROY_X_BOMBS"), 1);
  EXPECT_EQ(Label(0), "CLAIMED");
  EXPECT_TRUE(Tasks().GetGrantedRewardPopup()->activeSelf());
  EXPECT_EQ(Tasks()._rewardGrantedText->text, "star");
  EXPECT_EQ(Tasks()._rewardGrantedAmountText->text, "200");
  // The popup leaves by itself after six seconds.
  scene.StepSeconds(7);
  EXPECT_FALSE(Tasks().GetGrantedRewardPopup()->activeSelf());
  // Pressed again (its button is off, so through its press): only the toast.
  toasts.clear();
  // The claimed mark has to stop a second payment by itself, not only the disabled button.
  Card(0).OnClick();
  EXPECT_EQ(toasts, std::vector<std::string>{"already claimed! @0.5"});
  EXPECT_EQ(GameData::Stars(), 700);
}

TEST_F(DailyTaskTest, NothingCountsWhileTheFeatureIsLockedOrForTasksNotInTheSet) {
  StartOnSetA();
  GameManager::Instance->tasksEnabled = false;
  Tasks().UpdateTask(TaskIds::DESTROY_X_BOMBS);
  EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 0);
  GameManager::Instance->tasksEnabled = true;
  // This task belongs to set B, so it stays at 0 although the feature is now on.
  Tasks().UpdateTask(TaskIds::USE_X_POWERUPS);
  EXPECT_EQ(Counter("USE_X_POWERUPS"), 0);
  // The same call that did nothing above counts now, which shows that the lock held it back and
  // that the lock is read on each call.
  Tasks().UpdateTask(TaskIds::DESTROY_X_BOMBS);
  EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 1);
}

TEST_F(DailyTaskTest, AtTheWeeksEndTheOtherSetIsDrawnAndItsCountersStartAgain) {
  StartOnSetA();
  // Leftovers of an earlier week: a count and a claim for the task of set B, which must not come
  // back half done and already paid.
  GameData::SetInt(DailyTaskMenu::CounterKey("USE_X_POWERUPS"), 2);
  GameData::SetInt(DailyTaskMenu::ClaimedKey("USE_X_POWERUPS"), 1);
  GameData::SetInt(DailyTaskMenu::CounterKey("WATCH_X_REWARDED_ADS"), 4);
  GameData::SetInt(DailyTaskMenu::CounterKey("DESTROY_X_BOMBS"), 33);
  const int64_t due = kMonday + 3 * kDay;
  // The timer is due at exactly this instant, and a little over a second of steps lets the running
  // scene notice it. Set A is current, so of the two only B can be drawn.
  SetClock(due);
  scene.StepSeconds(1.1f);
  EXPECT_EQ(CurrentId(), "B");
  EXPECT_EQ(Counter("USE_X_POWERUPS"), 0);
  EXPECT_EQ(Claimed("USE_X_POWERUPS"), 0);
  // The ad task is in neither set, yet its counter starts again too, unlike that of the rocks
  // below.
  EXPECT_EQ(Counter("WATCH_X_REWARDED_ADS"), 0);
  EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 33) << "keys of other tasks keep their values";
  EXPECT_EQ(GameData::GetString(DailyTaskMenu::kTimerKey), platform::FileTime::ToText(due + 7 * kDay));
}

TEST_F(DailyTaskTest, ADocumentOfOneSetDrawsItAgainAndABrokenOneFallsBack) {
  struct Case {
    const char* name;
    std::string document;
    std::string expect;  // the set drawn ("" for one of the built-in document)
  };
  // Only the first row can be drawn from its own document. The current set is normally passed
  // over, but here it is the only one, so it comes up again. The other rows end with a built-in
  // set and a report.
  const Case cases[] = {{"one set", std::string("[") + kSetA + "]", "A"},
                        {"not json", "[{", ""},
                        {"no sets", "[]", ""},
                        {"a set without tasks", R"([{"dailyTaskId":"X"}])", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::SetString(DailyTaskMenu::kCurrentKey, kSetA);
    // Set A is current both before and after the first case, so its id can't prove a new draw. The
    // 9 dropping to 0 does.
    GameData::SetInt(DailyTaskMenu::CounterKey("DESTROY_X_BOMBS"), 9);
    Timer::SetNextTime(DailyTaskMenu::kTimerKey, kMonday);
    RcPrefData::SetDailyTaskData(c.document);
    StartAt(kMonday);
    scene.Step();
    if (c.expect.empty()) {
      // rfind with position 0 matches only at the very start, so this asks whether the id begins
      // with week_, as those of the built-in sets do.
      EXPECT_NE(CurrentId().rfind("week_", 0), std::string::npos) << CurrentId();
      EXPECT_FALSE(engine::CrashReporter::Entries().empty());
    } else {
      EXPECT_EQ(CurrentId(), c.expect);
      EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 0);
      EXPECT_EQ(Counter("DAILY_LOGIN"), 1);
    }
    engine::CrashReporter::ClearEntries();
  }
}

TEST_F(DailyTaskTest, TargetsOfZeroAndCountersPastTheTargetAreComplete) {
  // Three odd tasks: a target of 0, a reward type that doesn't exist, and an unknown task id with
  // a negative reward.
  const std::string set =
      R"({"dailyTaskId":"Z","dailyTaskItems":[)"
      R"({"taskId":"USE_X_POWERUPS","taskTitle":"NONE","taskCount":0,"rewardTxt":"5","rewardType":"shield","rewardCount":5},)"
      R"({"taskId":"DESTROY_X_BOMBS","taskTitle":"FIVE","taskCount":5,"rewardTxt":"1","rewardType":"gold","rewardCount":1},)"
      R"({"taskId":"NOT_A_TASK","taskTitle":"ODD","taskCount":1,"rewardTxt":"1","rewardType":"star","rewardCount":-9}]})";
  UseOnlySet(set);
  // Two past the target of 5. The bar must stay full at 1 and not show 7 / 5 = 1.4.
  GameData::SetInt(DailyTaskMenu::CounterKey("DESTROY_X_BOMBS"), 7);
  StartAt(kMonday);
  GameManager::Instance->tasksEnabled = true;
  Open();
  EXPECT_EQ(Label(0), "CLAIM");
  // A target of 0 counts as reached with no progress made, so the bar is full and not the result
  // of 0 / 0.
  EXPECT_FLOAT_EQ(Card(0).progress->fillAmount, 1);
  EXPECT_EQ(Label(1), "CLAIM");
  EXPECT_FLOAT_EQ(Card(1).progress->fillAmount, 1);
  EXPECT_EQ(Label(2), "GO");
  Tasks().UpdateTask(TaskIds::DESTROY_X_BOMBS);
  // A count beyond the target is left alone: not raised to 8 and not cut back to 5.
  EXPECT_EQ(Counter("DESTROY_X_BOMBS"), 7);
  const int32_t shields = GameData::ShieldPowerupCount(), stars = GameData::Stars();
  TapAndSettle("Task0Button");
  EXPECT_EQ(GameData::ShieldPowerupCount(), shields + 5);
  // Closes the popup of the first claim before the next card is tapped.
  Tasks().CloseRewardedPopup();
  TapAndSettle("Task1Button");  // a reward type that is none of the four: nothing
  // The claim is marked even though its reward type pays nothing, so the task is used up.
  EXPECT_EQ(Claimed("DESTROY_X_BOMBS"), 1);
  EXPECT_EQ(GameData::Stars(), stars);
}

TEST_F(DailyTaskTest, TheWatchAdTaskCountsOnlyWhenItsAdCompletes) {
  const std::string set =
      R"({"dailyTaskId":"W","dailyTaskItems":[)"
      R"({"taskId":"WATCH_X_REWARDED_ADS","taskTitle":"WATCH 2 ADS","taskCount":2,"rewardTxt":"1","rewardType":"star","rewardCount":1}]})";
  UseOnlySet(set);
  StartAt(kMonday);
  GameManager::Instance->tasksEnabled = true;
  Open();
  // The outcome has to be queued before the tap that starts the ad.
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Failed);
  TapAndSettle("Task0Button");
  // Waits out the ad and one second more, so that its result has arrived before the counter is
  // read.
  scene.StepSeconds(AdsManager::testAdSeconds + 1);
  EXPECT_EQ(Counter("WATCH_X_REWARDED_ADS"), 0);
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Completed);
  TapAndSettle("Task0Button");
  scene.StepSeconds(AdsManager::testAdSeconds + 1);
  EXPECT_EQ(Counter("WATCH_X_REWARDED_ADS"), 1);
  // One of two ads is not a finished task, so nothing is there to claim yet.
  EXPECT_FALSE(GameManager::Instance->isTaskUnlock);
  EXPECT_FLOAT_EQ(Card(0).progress->fillAmount, 0.5f) << "the cards were rebuilt";
}

TEST_F(DailyTaskTest, TheFreeGiftPressCountsEvenWhenItsAdFails) {
  const std::string set =
      R"({"dailyTaskId":"G","dailyTaskItems":[)"
      R"({"taskId":"CLAIM_X_FREE_GIFTS","taskTitle":"GIFTS","taskCount":3,"rewardTxt":"1","rewardType":"star","rewardCount":1}]})";
  UseOnlySet(set);
  // The gift's timer still has an hour to run. The failed ad must leave both it and the 500 stars
  // as they were, while the press alone counts for the task.
  Timer::SetNextTime(FreeGift::kTimerKey, kMonday + kHour);
  StartAt(kMonday);
  GameManager::Instance->tasksEnabled = true;
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Failed);
  TapAndSettle("HomeFreeGiftButton");
  scene.StepSeconds(AdsManager::testAdSeconds + 1);
  EXPECT_EQ(Counter("CLAIM_X_FREE_GIFTS"), 1);
  EXPECT_EQ(GameData::Stars(), 500);
  EXPECT_EQ(GameData::GetString(FreeGift::kTimerKey), platform::FileTime::ToText(kMonday + kHour));
}

TEST_F(DailyTaskTest, ATigerAlreadyFullyUpgradedShowsTheMultiBulletTaskInstead) {
  const std::string set =
      R"({"dailyTaskId":"T","dailyTaskItems":[)"
      R"({"taskId":"UPGRADE_TIGER_TANK","taskTitle":"UPGRADE","taskCount":1,"rewardTxt":"9","rewardType":"star","rewardCount":9}]})";
  UseOnlySet(set);
  // Level 3 on tank 1 is what makes the upgrade task impossible to do. It is stored before the
  // start, so the card is built with it known.
  GameData::SetTankUpgradeLevel("Falcon", 1, 3);
  StartAt(kMonday);
  Open();
  EXPECT_EQ(Card(0).title->text, "UPGRADE MULTIBULLETS BY 2 LEVELS");
  // The card's own task is exchanged, not just its title: the id and the target of 2 change as
  // well, so it follows the other task's counter.
  EXPECT_EQ(Card(0).dailyTaskItem.taskId, "UPGRADE_MULTI_BULLETS_TO_LV_X");
  EXPECT_EQ(Card(0).dailyTaskItem.taskCount, 2);
}

TEST_F(DailyTaskTest, ANewDayOfPlayCountsTheLoginAndTheDaysPlayed) {
  const std::string set =
      R"({"dailyTaskId":"P","dailyTaskItems":[)"
      R"({"taskId":"PLAY_FOR_X_DAYS","taskTitle":"PLAY 3 DAYS","taskCount":3,"rewardTxt":"1","rewardType":"star","rewardCount":1}]})";
  RcPrefData::SetDailyTaskData("[" + set + "]");
  GameData::SetString(DailyTaskMenu::kCurrentKey, set);
  // Six days ahead, while the cases reach only five hours past kMonday, so no start draws a new
  // set and the counter adds up from row to row.
  Timer::SetNextTime(DailyTaskMenu::kTimerKey, kMonday + 6 * kDay);
  // Locked at the start, so the scene's first frame counts nothing.
  RcPrefData::SetBottomBtnsVisibility(R"([{"optionName":"task","enableLevel":99}])");
  struct Case {
    const char* stored;
    int64_t now;
    int counted;  // the counter after the start
    const char* after;
  };
  // The date decides, not the hours passed: an hour later on the same day adds nothing and the old
  // stamp stays, while four hours later it is midnight and the count goes from 1 to 2. An empty or
  // unreadable stamp counts as a new day and is replaced by the present time.
  const Case cases[] = {
      {"", kMonday, 1, "01/04/2027 20:00:00"},
      {"01/04/2027 20:00:00", kMonday + kHour, 1, "01/04/2027 20:00:00"},  // the same day
      {"01/04/2027 20:00:00", kMonday + 4 * kHour, 2, "01/05/2027 00:00:00"},
      {"Tuesday, 5 January", kMonday + 5 * kHour, 3, "01/05/2027 01:00:00"},  // unreadable: a new day
  };
  GameManager* gm = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Stored before the start as well, so that the scene's own first frame meets the stamp of this
    // case and not the one left by the last.
    GameData::SetString(DailyTaskMenu::kPlayDaysKey, c.stored);
    StartAt(c.now);
    gm = GameManager::Instance;
    gm->tasksEnabled = true;
    // The start is counted at the end of the scene's first frame; count it again now
    // that the feature is unlocked.
    GameData::SetString(DailyTaskMenu::kPlayDaysKey, c.stored);
    Tasks().PlayForxDaysAndDailyLogin();
    EXPECT_EQ(Counter("PLAY_FOR_X_DAYS"), c.counted);
    EXPECT_EQ(GameData::GetString(DailyTaskMenu::kPlayDaysKey), c.after);
  }
}

}  // namespace
}  // namespace game::test
