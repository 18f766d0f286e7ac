// The daily reward calendar through its screen: claims, the 24-hour wait, the week's
// end, tank days, broken documents and the screen's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RetentionFixture.h"
#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/menus/MenuController.h"
#include "game/retention/DailyRewardItem.h"
#include "game/retention/DailyRewardPopUp.h"
#include "game/retention/DailyrewardJsonData.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "game/menus/Timer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// Day 1: 100 stars; day 2: 3 freezes; day 3: tank 1 under the name "T".
constexpr const char* kWeek =
    R"([{"id":0,"day":1,"rewardType":"STAR","tankName":"","tankDiscription":"","centerIcon":0,"rewardStar":100,)"
    R"("shield":0,"multiBullet":0,"freeze":0,"rewardTank":-1},)"
    R"({"id":0,"day":2,"rewardType":"FREEZE","tankName":"","tankDiscription":"","centerIcon":0,"rewardStar":0,)"
    R"("shield":0,"multiBullet":0,"freeze":3,"rewardTank":-1},)"
    R"({"id":1,"day":3,"rewardType":"TANK","tankName":"T","tankDiscription":"","centerIcon":0,"rewardStar":0,)"
    R"("shield":0,"multiBullet":0,"freeze":0,"rewardTank":1}])";

// Wraps one week's array of days into a document with a single week. With one week to draw from,
// the draw has one possible outcome, so a test can compare the stored week with its own text.
std::string Weeks(const std::string& week) { return R"([{"weeklyData":)" + week + "}]"; }

// Eight in the evening, so the next midnight is only four hours off and a wait of 24 hours can be
// told from a change of date.
const int64_t kMonday = At("2027-01-04T20:00:00Z");

// Works the calendar as a player would, through a start and taps, and reads the results from
// GameData. A test may call StartAt again to play a later start: what was stored earlier is still
// there, which is how claims on following days are tested.
class DailyRewardTest : public RetentionTest {
 protected:
  // The document has to be set before the start, because the week is drawn from it during the
  // start: tests read CurrentWeekData right after this call.
  void StartWith(const std::string& document, int64_t now) {
    RcPrefData::SetDailyRewardData(document);
    StartAt(now);
  }
  // Needs the home menu in front. The fatal assertions return from this helper, so it has to stay
  // void.
  void Open() {
    ASSERT_EQ(Current(), MenuType::Main);
    TapAndSettle("HomeDailyRewardButton");
    ASSERT_EQ(Current(), MenuType::DailyReward);
  }
  static std::string Day(int day) { return "DailyRewardDay" + std::to_string(day) + "Button"; }
  // The popup's logic sits on the home menu's object, not on the calendar menu, and is looked up
  // on each call so that no pointer is kept over a second start. Null when there is no controller
  // or no home menu.
  static DailyRewardPopUp* Logic() {
    MenuController* mc = MenuController::Instance();
    Menu* home = mc ? mc->GetMenu(MenuType::Main) : nullptr;
    return home ? home->gameObject().GetComponent<DailyRewardPopUp>() : nullptr;
  }
  // Days count from 1 and the cards from 0, so Card(1) is dailyRewardItems[0]. The scene must be
  // running, since the result of Logic() is used unchecked.
  static DailyRewardItem& Card(int day) { return *Logic()->dailyRewardItems[static_cast<size_t>(day - 1)]; }
  static std::string Stored(const char* key) { return GameData::GetString(key); }
  static std::string TimerText(int64_t ticks) { return platform::FileTime::ToText(ticks); }
  // Everything a claim writes.
  static std::vector<std::string> ClaimKeys() {
    // One snapshot of the balances, both timers and the week, so that a press which must do
    // nothing is checked with a single comparison. A value a claim starts to write belongs here
    // too, or such a press could change it unnoticed.
    return {std::to_string(GameData::DailyRewardDaysClaimed()), std::to_string(GameData::Stars()),
            std::to_string(GameData::FreezePowerupCount()), std::to_string(GameData::ShieldPowerupCount()),
            std::to_string(GameData::TankIndex()), Stored(DailyRewardPopUp::LastDailyRewardTime),
            Stored(DailyRewardPopUp::DailyRewardWeeklyRefreshTime), GameData::CurrentWeekData()};
  }
};

TEST_F(DailyRewardTest, ClaimingTheFirstDayGrantsItAndSetsTheNextClaimAndTheWeeksEnd) {
  StartWith(Weeks(kWeek), kMonday);
  EXPECT_EQ(GameData::CurrentWeekData(), kWeek);
  // Times are stored as ticks of 100 ns. This one is 6048000000000 ticks after kMonday, which is
  // 604800 s or seven days.
  EXPECT_EQ(Stored(DailyRewardPopUp::DailyRewardWeeklyRefreshTime), "134441712000000000");
  // With no time stored yet the first day is open at once, as the active first card below shows.
  EXPECT_EQ(Stored(DailyRewardPopUp::LastDailyRewardTime), "");
  Open();
  EXPECT_TRUE(Card(1).IsActive);
  EXPECT_FALSE(Card(2).IsActive);
  EXPECT_EQ(Card(1).textReward->text, "100 STARS");
  EXPECT_EQ(Card(2).textReward->text, "FREEZE 3X");
  EXPECT_EQ(Card(3).textReward->text, "T");
  TapAndSettle(Day(1));
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 1);
  // The 500 stars of a new player plus the 100 of day 1.
  EXPECT_EQ(GameData::Stars(), 600);
  // In spite of its name the key holds when the next claim is due, not when the last one was made:
  // 864000000000 ticks after kMonday, which is 24 hours.
  EXPECT_EQ(Stored(DailyRewardPopUp::LastDailyRewardTime), "134436528000000000");
  EXPECT_EQ(Stored(DailyRewardPopUp::DailyRewardWeeklyRefreshTime), "134441712000000000");
  EXPECT_EQ(GameData::CurrentWeekData(), kWeek);
  EXPECT_EQ(Reminder(11), "Dont miss out on today's loot!🎖 / Claim your Daily rewards with upgraded might! in 86400 s");
  // The claim popup shows what came, and the card is done.
  EXPECT_EQ(Logic()->_claimedRewardText->text, "STARS");
  EXPECT_EQ(Logic()->_rewardAmountText->text, "+100");
  EXPECT_TRUE(Logic()->_claimedRewardParent->gameObject().activeSelf());
  EXPECT_FALSE(Card(1).claim->interactable);
  EXPECT_TRUE(Card(1).ClaimedOverlay->gameObject().activeSelf());
}

TEST_F(DailyRewardTest, TheNextDayOpensTwentyFourHoursAfterTheClaimNotAtMidnight) {
  StartWith(Weeks(kWeek), kMonday);
  Open();
  TapAndSettle(Day(1));
  // A day later, an hour early: the press only says how long is left.
  StartAt(At("2027-01-05T19:00:30Z"));
  // It is already the next date, but the claim is due at 20:00:00, 59 minutes and 30 seconds from
  // now. The toast drops the seconds and shows 00 hours and 59 minutes.
  Open();
  const std::vector<std::string> before = ClaimKeys();
  EXPECT_FALSE(Card(2).IsActive);
  TapAndSettle(Day(2));
  EXPECT_EQ(toasts, std::vector<std::string>{"Next reward in 00 : Hrs 59 : Min @0.5"});
  EXPECT_EQ(ClaimKeys(), before);
  // A claimed day and a day still to come say nothing once the next claim is due.
  StartAt(At("2027-01-05T20:00:00Z"));
  // The clock stands exactly on the stored time, which already counts as due. The old toast is
  // dropped so that the check for silence covers only the presses below.
  toasts.clear();
  Open();
  // Both presses come before the claim of day 2, because that claim starts a new wait and they are
  // meant to be tried while a claim is due.
  TapAndSettle(Day(3));
  TapAndSettle(Day(1));
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(ClaimKeys(), before);
  TapAndSettle(Day(2));
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 2);
  // Five freezes to begin with and three from day 2.
  EXPECT_EQ(GameData::FreezePowerupCount(), 8);
  EXPECT_EQ(Stored(DailyRewardPopUp::LastDailyRewardTime), TimerText(At("2027-01-06T20:00:00Z")));
}

TEST_F(DailyRewardTest, ATankDayEquipsTheTankOrGivesShieldsWhenItCannotBeGiven) {
  struct Case {
    const char* name;
    const char* owned;   // the owned key set to 1, if any
    int rewardTank;
    const char* cardText;
    int shields, tank, skin;
    const char* popupName;
    const char* popupAmount;
  };
  // The first row gives the tank: shields stay at 5, tank 1 is equipped and its skin 2 comes back.
  // The others pay five shields instead, 5 + 5 = 10, and leave tank and skin at 0.
  const Case cases[] = {
      {"tank not owned", nullptr, 1, "T", 5, 1, 2, "T", ""},
      {"tank owned", "T1", 1, "5X", 10, 0, 0, "SHIELD", "+5"},
      {"tank beyond the table", nullptr, 9, "5X", 10, 0, 0, "SHIELD", "+5"},
      {"tank index below zero", nullptr, -4, "5X", 10, 0, 0, "SHIELD", "+5"},
  };
  const std::string tankDay = R"({"id":1,"day":1,"rewardType":"TANK","tankName":"T","rewardTank":)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store outlives each case, so balances and progress are put back. An emptied week forces
    // a new draw; otherwise the running week of the case before would be used again with its own
    // rewardTank.
    GameData::SetDailyRewardDaysClaimed(0);
    GameData::SetCurrentWeekData("");
    GameData::SetShieldPowerupCount(5);
    GameData::SetTankIndex(0);
    GameData::SetTankSkinIndex(0);
    // Written for each case, 0 as well, so that the value left by one case does not decide the
    // next. Of `owned` only null or not null counts.
    GameData::SetInt("T1", c.owned ? 1 : 0);
    GameData::SetInt("Falcon1skin", 2);  // the skin last chosen for tank 1
    // The claim of the case before moved this a day ahead. Setting it to the start's own instant
    // makes the claim due again.
    Timer::SetNextTime(DailyRewardPopUp::LastDailyRewardTime, kMonday);
    StartWith(Weeks("[" + tankDay + std::to_string(c.rewardTank) + "}]"), kMonday);
    Open();
    // The fallback is settled before the press: the card already offers shields when the tank
    // can't be given.
    EXPECT_EQ(Card(1).textReward->text, c.cardText);
    TapAndSettle(Day(1));
    EXPECT_EQ(GameData::ShieldPowerupCount(), c.shields);
    EXPECT_EQ(GameData::TankIndex(), c.tank);
    EXPECT_EQ(GameData::TankSkinIndex(), c.skin);
    EXPECT_EQ(Logic()->_claimedRewardText->text, c.popupName);
    EXPECT_EQ(Logic()->_rewardAmountText->text, c.popupAmount);
    EXPECT_TRUE(engine::CrashReporter::Entries().empty());
  }
}

TEST_F(DailyRewardTest, TheWeeksEndDrawsANewWeekAndStartsTheCountAgain) {
  StartWith(Weeks(kWeek), kMonday);
  Open();
  TapAndSettle(Day(1));
  StartAt(At("2027-01-05T20:00:00Z"));
  Open();
  TapAndSettle(Day(2));
  // Seven days and a minute after the draw the next start draws again.
  const int64_t later = At("2027-01-11T20:01:00Z");
  // The new week runs from this start, not from the old week's end: it ends seven days after
  // 20:01:00, so the minute of delay is carried along.
  StartAt(later);
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 0);
  EXPECT_EQ(Stored(DailyRewardPopUp::DailyRewardWeeklyRefreshTime), TimerText(later + 7 * kDay));
  Open();
  EXPECT_TRUE(Card(1).IsActive);
  EXPECT_TRUE(Card(2).claim->interactable);
  EXPECT_FALSE(Card(2).ClaimedOverlay->gameObject().activeSelf());
}

TEST_F(DailyRewardTest, AWeekEndingWhileTheCalendarIsOpenGivesClaimableCardsAgain) {
  StartWith(Weeks(kWeek), kMonday);
  Open();
  TapAndSettle(Day(1));
  TapAndSettle("DailyRewardClaimCloseButton");
  StartAt(At("2027-01-05T20:00:00Z"));
  Open();
  TapAndSettle(Day(2));
  TapAndSettle("DailyRewardClaimCloseButton");
  EXPECT_FALSE(Card(1).claim->interactable);
  EXPECT_FALSE(Card(2).claim->interactable);
  // The week runs out two seconds from now, with the calendar open.
  Timer::SetNextTime(DailyRewardPopUp::DailyRewardWeeklyRefreshTime, At("2027-01-05T20:00:02Z"));
  // Both times lie before the 20:00:03 set next, so the week ends and a claim is due as well. If
  // the wait from day 2 were left in place, card 1 would not be open after the new draw.
  Timer::SetNextTime(DailyRewardPopUp::LastDailyRewardTime, At("2027-01-05T20:00:01Z"));
  // Moves the clock under the running scene, without a new start, so the calendar itself has to
  // notice the week's end during the steps that follow.
  SetClock(At("2027-01-05T20:00:03Z"));
  scene.StepSeconds(2.5f);
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 0);
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(Card(day).claim->interactable);
    EXPECT_FALSE(Card(day).ClaimedOverlay->gameObject().activeSelf());
  }
  EXPECT_TRUE(Card(1).IsActive);
  TapAndSettle(Day(1));
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 1);
  // 500 at first, 100 from day 1 of the old week and 100 from day 1 of the new one.
  EXPECT_EQ(GameData::Stars(), 700);
}

TEST_F(DailyRewardTest, BrokenDocumentsAndWeeksFallBackToWhatCanBeRead) {
  // An empty document loads the built-in one. Its weeks are taken first, so the cases can tell a
  // built-in week from one of their own.
  const std::vector<DailyrewardJsonData> builtin = [] {
    RcPrefData::SetDailyRewardData("");
    return DailyrewardJsonData::Load();
  }();
  ASSERT_GE(builtin.size(), 2u);
  struct Case {
    const char* name;
    std::string document;
    std::string storedWeek;  // CURRENT_WEEK_DATA before the start, with the week still running
    bool builtinWeek;        // a week of the built-in document is drawn
    bool reported;
  };
  // The first six rows have no stored week, so the draw depends on the document alone. The last
  // two pair a good document with a bad stored week, and the draw must then come from that
  // document, not from the built-in one.
  const Case cases[] = {
      {"a reward type that is no type", R"([{"weeklyData":[{"rewardType":"GOLD"}]}])", "", true, true},
      {"lower-case type", R"([{"weeklyData":[{"rewardType":"star"}]}])", "", true, true},
      {"no weeks", "[]", "", true, true},
      {"a week without days", R"([{"weeklyData":[]}])", "", true, true},
      {"not json", "{{", "", true, true},
      {"nothing stored", "", "", true, false},
      {"an unreadable stored week is drawn again", Weeks(kWeek), "[{\"day\":", false, true},
      {"a stored week of unknown type is drawn again", Weeks(kWeek), R"([{"rewardType":"GEM"}])", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::CrashReporter::ClearEntries();
    GameData::SetCurrentWeekData(c.storedWeek);
    // Three claimed days with a day of the week still to run: the count can drop to 0 only because
    // the stored week was missing or unreadable, not because its time was up.
    GameData::SetDailyRewardDaysClaimed(3);
    Timer::SetNextTime(DailyRewardPopUp::DailyRewardWeeklyRefreshTime, kMonday + kDay);
    StartWith(c.document, kMonday);
    std::vector<std::string> weeks;
    for (const DailyrewardJsonData& w : builtin) weeks.push_back(DailyrewardJsonData::WeekToText(w.weeklyData));
    // Which built-in week comes up is left to the draw, so a match with one of them is enough. The
    // comparison is by text and relies on WeekToText giving the same form as the stored week.
    const bool fromBuiltin = std::find(weeks.begin(), weeks.end(), GameData::CurrentWeekData()) != weeks.end();
    EXPECT_EQ(fromBuiltin, c.builtinWeek) << GameData::CurrentWeekData();
    if (!c.builtinWeek) {
      EXPECT_EQ(GameData::CurrentWeekData(), kWeek);
    }
    EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 0);
    EXPECT_EQ(!engine::CrashReporter::Entries().empty(), c.reported);
  }
}

TEST_F(DailyRewardTest, TheCalendarShowsAsManyCardsAsTheWeekHasDaysUpToItsSeven) {
  // The same object stands for each day of the week, so a card goes by its place in the array: the
  // first card shows it although it says day 9.
  const std::string day = R"({"day":9,"rewardType":"SHIELD","shield":-3})";
  // Nine days are two more than there are cards: all seven show and the rest have none. With three
  // days, cards 0 to 2 show and 3 to 6 are hidden.
  for (const size_t days : {size_t{1}, size_t{3}, size_t{7}, size_t{9}}) {
    SCOPED_TRACE(days);
    std::string week = "[";
    for (size_t i = 0; i < days; ++i) week += (i ? "," : "") + day;
    GameData::SetCurrentWeekData("");
    StartWith(Weeks(week + "]"), kMonday);
    Open();
    const std::vector<engine::Ref<DailyRewardItem>>& cards = Logic()->dailyRewardItems;
    ASSERT_EQ(cards.size(), 7u);
    for (size_t i = 0; i < cards.size(); ++i)
      EXPECT_EQ(cards[i]->gameObject().activeSelf(), i < days) << "card " << i;
    EXPECT_EQ(Card(1).textReward->text, "SHIELD -3X");
    // A negative amount grants nothing.
    const int32_t shields = GameData::ShieldPowerupCount();
    // From the second pass on, the claim of the pass before has left a wait of a day. Time and
    // count are reset with the calendar open, so UpdateDailyReward has to refresh the cards before
    // the tap.
    Timer::SetNextTime(DailyRewardPopUp::LastDailyRewardTime, kMonday);
    GameData::SetDailyRewardDaysClaimed(0);
    Logic()->UpdateDailyReward();
    TapAndSettle(Day(1));
    EXPECT_EQ(GameData::ShieldPowerupCount(), shields);
  }
}

TEST_F(DailyRewardTest, AmountsSaturateAtTheLargestBalance) {
  // Leaves room for 647 more stars. Adding 2000000 gives 2149483000, beyond a signed 32-bit
  // number, so the balance must stop at 2147483647 and not wrap to a negative one.
  GameData::SetStars(2'147'483'000);
  StartWith(Weeks(R"([{"day":1,"rewardType":"STAR","rewardStar":2000000}])"), kMonday);
  Open();
  TapAndSettle(Day(1));
  EXPECT_EQ(GameData::Stars(), 2'147'483'647);
}

TEST_F(DailyRewardTest, TheButtonAwayFromHomeChangesNothingAndLaterClaimsStillShowThePopup) {
  StartWith(Weeks(kWeek), kMonday);
  MenuController::Instance()->OpenMenu(MenuType::Setting);
  // The home button's handler is called directly, not by a tap, because another menu is in front.
  // It must not open the calendar over it.
  Logic()->_openPopup->onClick.Invoke();
  scene.Step();
  EXPECT_EQ(Current(), MenuType::Setting);
  MenuController::Instance()->CloseMenu();
  scene.StepSeconds(0.5f);
  Open();
  TapAndSettle(Day(1));
  EXPECT_TRUE(Logic()->_claimedRewardParent->gameObject().activeSelf());
  EXPECT_EQ(Logic()->_rewardAmountText->text, "+100");
}

TEST_F(DailyRewardTest, TheBackKeyClosesTheClaimPopupFirstThenTheCalendar) {
  StartWith(Weeks(kWeek), kMonday);
  Open();
  TapAndSettle(Day(1));
  MenuController* mc = MenuController::Instance();
  // The same call twice has two effects: with the claim popup up it closes only that, and the next
  // one leaves the calendar.
  mc->RunBackAction(mc->GetCurrentMenu());
  scene.StepSeconds(0.5f);
  EXPECT_FALSE(Logic()->_claimedRewardParent->gameObject().activeSelf());
  EXPECT_EQ(Current(), MenuType::DailyReward);
  mc->RunBackAction(mc->GetCurrentMenu());
  scene.StepSeconds(0.5f);
  EXPECT_EQ(Current(), MenuType::Main);
  TapAndSettle("HomeDailyRewardButton");
  TapAndSettle("DailyRewardBackButton");
  EXPECT_EQ(Current(), MenuType::Main);
}

TEST_F(DailyRewardTest, TheAdsTestModeShortensTheWaitTheReminderAndTheWeek) {
  // Has to be set before the start, because the week's end is written there and already uses the
  // short time.
  AdsManager::testMode = true;
  StartWith(Weeks(kWeek), kMonday);
  EXPECT_EQ(Stored(DailyRewardPopUp::DailyRewardWeeklyRefreshTime), TimerText(kMonday + 5 * kHour));
  Open();
  TapAndSettle(Day(1));
  EXPECT_EQ(Stored(DailyRewardPopUp::LastDailyRewardTime), TimerText(kMonday + 60 * kSecond));
  EXPECT_EQ(Reminder(11), "Dont miss out on today's loot!🎖 / Claim your Daily rewards with upgraded might! in 360 s");
}

TEST_F(DailyRewardTest, RemindersSwitchedOffRemotelyAreNotScheduled) {
  RcPrefData::SetNotificationShouldSchedule(false);
  StartWith(Weeks(kWeek), kMonday);
  Open();
  TapAndSettle(Day(1));
  // The switch affects the reminder alone; the claim is still made.
  EXPECT_EQ(GameData::DailyRewardDaysClaimed(), 1);
  EXPECT_EQ(Reminder(11), "");
}

TEST(DailyRewardWeekTimer, ShowsDaysHoursOrMinutesAndSeconds) {
  // The rows sit on both sides of each change of form: 86400 s is the first with days and 86399 s
  // the last with hours, 3600 s the last with hours and 3599 s the first with seconds. Days and
  // hours drop the smaller units, and a time already past reads as zero.
  const std::pair<int64_t, const char*> cases[] = {
      {6 * 86400 + 23 * 3600 + 59 * 60 + 59, "WEEK ENDS IN : 6D : 23 HR : 59 MIN"},
      {86400, "WEEK ENDS IN : 1D : 0 HR : 0 MIN"},
      {86399, "WEEK ENDS IN : 23 HR : 59 MIN"},
      {3600, "WEEK ENDS IN : 1 HR : 0 MIN"},
      {3599, "WEEK ENDS IN : 59 MIN : 59 Sec"},
      {5, "WEEK ENDS IN : 0 MIN : 5 Sec"},
      {0, "WEEK ENDS IN : 0 MIN : 0 Sec"},
      {-40, "WEEK ENDS IN : 0 MIN : 0 Sec"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DailyRewardPopUp::WeekEndsText(seconds), text) << seconds;
}

}  // namespace
}  // namespace game::test
