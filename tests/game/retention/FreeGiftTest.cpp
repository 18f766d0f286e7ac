// The free gift through the home screen's button and its popup: star presents by the
// saved run's level, powerup presents, the timer and its countdown, the ad offer while
// the timer runs, and the reveal that holds the popup open.
#include <gtest/gtest.h>

#include <string>

#include "RetentionFixture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/ads/AdsManager.h"
#include "game/menus/Timer.h"
#include "game/retention/FreeGift.h"
#include "game/retention/FreeGiftPopup.h"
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

// Each case prepares the persistent store, pins the clock, loads the scene and presses the gift
// button, then reads the result from the star balance, the stored timer, the popup and the pending
// reminder. The stored timer decides what a press does: once due it pays at once, before that it
// asks for an ad. Loading the scene rebuilds the screens but keeps the store, so loops must reset
// the timer and balance they depend on. The pinned clock stands still while frames are stepped,
// which is why waits compare exactly.
const int64_t kNoon = At("2027-01-04T12:00:00Z");

std::string SavedRun(int level) {
  return R"({"level":)" + std::to_string(level) + R"(,"health":3,"score":0,"scoreEarnedByBoss":0})";
}

class FreeGiftTest : public RetentionTest {
 protected:
  // Looked up on each call because StartAt rebuilds the scene, so a pointer kept across a restart
  // would dangle.
  static FreeGift* Gift() { return GameManager::Instance ? GameManager::Instance->GetFreeGift() : nullptr; }
  static FreeGiftPopup* Popup() { return MenuController::Instance()->GetMenuAs<FreeGiftPopup>(MenuType::FreeGift); }
  static std::string Stored() { return GameData::GetString(FreeGift::kTimerKey); }
  // What the popup shows: "NAME +N".
  static std::string Shown() { return Popup()->_giftName->text + " " + Popup()->_giftQuantity->text; }
  // The sum over all three kinds lets a case check that exactly one powerup was added, whichever
  // kind was drawn.
  static int32_t Powerups() {
    return GameData::ShieldPowerupCount() + GameData::BulletPowerupCount() + GameData::FreezePowerupCount();
  }
  // The three seconds outlast the 2.6 s reveal, during which the close button does not respond. A
  // failed assertion here ends only this helper, not the calling test.
  void Close() {
    scene.StepSeconds(3);
    TapAndSettle("FreeGiftCloseButton");
    ASSERT_EQ(Current(), MenuType::Main);
  }
};

TEST_F(FreeGiftTest, AStarPresentPaysFiftyBelowLevelSixThenFiftyFiveAFiveLevelBlock) {
  // `stars` is the balance after the press and `shown` the amount paid: from 500, a level 6 run
  // pays 55 and leaves 555.
  struct Case {
    const char* saved;
    int stars;
    const char* shown;
  };
  // Named strings, because the cases keep only their c_str() pointers.
  const std::string l5 = SavedRun(5), l6 = SavedRun(6), l20 = SavedRun(20), l21 = SavedRun(21);
  const Case cases[] = {{"", 550, "STARS +50"},
                        {l5.c_str(), 550, "STARS +50"},
                        {l6.c_str(), 555, "STARS +55"},
                        {l20.c_str(), 665, "STARS +165"},
                        {l21.c_str(), 720, "STARS +220"}};
  RcPrefData::SetFreeGiftStarsProbablity(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    GameData::SetStars(500);
    GameData::SetSavedState(c.saved);
    // Makes the gift due now. Without it the wait started by the previous case would still run,
    // and the press would ask for an ad.
    Timer::SetNextTime(FreeGift::kTimerKey, kNoon);
    StartAt(kNoon);
    TapAndSettle("HomeFreeGiftButton");
    EXPECT_EQ(Current(), MenuType::FreeGift);
    EXPECT_EQ(GameData::Stars(), c.stars);
    EXPECT_EQ(Shown(), c.shown);
    // 15:00 UTC the same day in FILETIME ticks, three hours after the press.
    EXPECT_EQ(Stored(), "134435484000000000");
    EXPECT_EQ(Reminder(13), "Dont miss out on Free Gifts! 🎁 / Unlock your epic gift and gear up for victory! in 10800 s");
    Close();
  }
}

TEST(FreeGiftStars, ByLevelInSinglePrecisionTruncated) {
  // From level 6 the values match 55 * ((level - 1) / 5) in whole numbers: level 10 gives 1 block
  // and 55, level 11 gives 2 and 110, level 100 gives 19 and 1045.
  const std::pair<int, int> cases[] = {{0, 50},   {1, 50},   {5, 50},   {6, 55},       {10, 55},
                                       {11, 110}, {16, 165}, {21, 220}, {100, 1045}, {1000000, 10999945}};
  for (const auto& [level, stars] : cases) EXPECT_EQ(FreeGift::StarsForLevel(level), stars) << level;
}

TEST_F(FreeGiftTest, WithoutStarChanceEveryPresentIsOnePowerupUnlessTheDrawIsZero) {
  RcPrefData::SetFreeGiftStarsProbablity(0);
  StartAt(kNoon);
  int stars = 0, shields = 0, bullets = 0, freezes = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // The present's two draws, seen beforehand from the same seed.
    engine::Random::InitState(seed);
    // The first draw decides between stars and a powerup, and a zero still means stars at a chance
    // of 0. The second picks the kind: up to 3 a shield, up to 6 a multibullet, above that a
    // freeze.
    const int r = engine::Random::Range(0, 101);
    const int k = engine::Random::Range(1, 10);
    const std::string expected = r == 0 ? "STARS +50" : k <= 3 ? "SHIELD +1" : k <= 6 ? "MULTIBULLET +1" : "FREEZE +1";
    const int32_t starsBefore = GameData::Stars(), powerupsBefore = Powerups();
    Timer::SetNextTime(FreeGift::kTimerKey, kNoon);
    // Seeded again right before the press, so the gift repeats the two draws above. Any draw in
    // between would shift them.
    engine::Random::InitState(seed);
    Gift()->DailyGiftOnClick();
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Powerups() - powerupsBefore, r == 0 ? 0 : 1);
    EXPECT_EQ(GameData::Stars() - starsBefore, r == 0 ? 50 : 0);
    stars += r == 0;
    shields += expected == "SHIELD +1";
    bullets += expected == "MULTIBULLET +1";
    freezes += expected == "FREEZE +1";
    Close();
  }
  // Every present was one of the four known kinds. The checks below make sure these seeds reach
  // each powerup; stars are not required, as they need a draw of exactly zero.
  EXPECT_EQ(stars + shields + bullets + freezes, 20);
  EXPECT_GT(shields, 0);
  EXPECT_GT(bullets, 0);
  EXPECT_GT(freezes, 0);
}

TEST_F(FreeGiftTest, WhileTheTimerRunsThePresentComesOnlyWithACompletedAd) {
  RcPrefData::SetFreeGiftStarsProbablity(100);
  StartAt(kNoon);
  TapAndSettle("HomeFreeGiftButton");
  Close();
  ASSERT_EQ(GameData::Stars(), 550);
  const std::string due = Stored();
  // An hour later, the ad fails: nothing changes but the press is counted.
  SetClock(kNoon + kHour);
  // Queued before the tap, since the tap is what starts the ad.
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Failed);
  TapAndSettle("HomeFreeGiftButton");
  scene.StepSeconds(3);
  EXPECT_EQ(GameData::Stars(), 550);
  EXPECT_EQ(Stored(), due);
  EXPECT_NE(Current(), MenuType::FreeGift);
  // A completed ad gives the present and restarts the timer from its completion.
  SetClock(kNoon + 2 * kHour);
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Completed);
  TapAndSettle("HomeFreeGiftButton");
  scene.StepSeconds(AdsManager::testAdSeconds + 1);
  EXPECT_EQ(GameData::Stars(), 600);
  // 17:00: the clock stands at 14:00 when the ad completes, and the three hours count from there,
  // not from the old due time of 15:00.
  EXPECT_EQ(Stored(), platform::FileTime::ToText(kNoon + 2 * kHour + 3 * kHour));
  EXPECT_EQ(Current(), MenuType::FreeGift);
}

TEST_F(FreeGiftTest, AnAdCompletingWithoutTheGiftButtonGivesNothing) {
  RcPrefData::SetFreeGiftStarsProbablity(100);
  StartAt(kNoon);
  // The timer is still running, so a wrongly given present would show both in the balance and as a
  // moved due time.
  Timer::SetNextTime(FreeGift::kTimerKey, kNoon + kHour);
  engine::GameObject& button = Gift()->gameObject();
  // The callback does nothing, so a present could come only from the ads manager's own handling of
  // this ad type.
  AdsManager::Instance()->LoadAndShowRewardAd(AdTypeEnum::RewardedForFreeGift, [](bool) {});
  scene.world.Destroy(&button);
  GameManager::Instance->_freeGift = nullptr;
  scene.StepSeconds(AdsManager::testAdSeconds + 1);
  EXPECT_EQ(GameData::Stars(), 500);
  EXPECT_EQ(Stored(), platform::FileTime::ToText(kNoon + kHour));
}

TEST_F(FreeGiftTest, TheCountdownShowsAllTheHoursLeftAndTheButtonItsWaitingLook) {
  // Hours run past 24 instead of turning into days, parts are not zero-padded, and negative time
  // shows as zero: 49 h and 61 s reads 49:1:1.
  const std::pair<int64_t, const char*> texts[] = {{3 * 3600 - 1, "2:59:59"}, {59, "0:0:59"},
                                                   {24 * 3600, "24:0:0"},    {49 * 3600 + 61, "49:1:1"},
                                                   {0, "0:0:0"},             {-5, "0:0:0"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(FreeGift::CountdownText(seconds), text) << seconds;

  RcPrefData::SetFreeGiftStarsProbablity(100);
  StartAt(kNoon);
  FreeGift& gift = *Gift();
  EXPECT_FALSE(gift._AdIcon->activeSelf());
  EXPECT_EQ(gift._timerTime->text, "");
  TapAndSettle("HomeFreeGiftButton");
  Close();
  SetClock(kNoon + kSecond);
  // The button refreshes its look in a frame update, so moving the clock alone changes nothing.
  scene.Step();
  EXPECT_EQ(gift._timerTime->text, "2:59:59");
  EXPECT_TRUE(gift._AdIcon->activeSelf());
  EXPECT_EQ(gift._icon->gameObject().GetComponent<ui::Image>()->color, gift._disabledColor);
  // Three hours after the press it is free again.
  SetClock(kNoon + 3 * kHour);
  scene.Step();
  EXPECT_FALSE(gift._AdIcon->activeSelf());
  EXPECT_EQ(gift._timerTime->text, "");
}

TEST_F(FreeGiftTest, LongRemoteWaitsNeitherWrapNorLoseTheirDays) {
  struct Case {
    int32_t minutes;
    const char* after;  // the countdown a second after the press
  };
  // The largest int32 is 35791394 hours and 7 minutes, so one second later 35791394:6:59 is left.
  const Case cases[] = {{1440, "23:59:59"}, {3000, "49:59:59"}, {2'147'483'647, "35791394:6:59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    RcPrefData::SetFreeGiftTime(c.minutes);
    Timer::SetNextTime(FreeGift::kTimerKey, kNoon);
    StartAt(kNoon);
    TapAndSettle("HomeFreeGiftButton");
    // Widened before multiplying, because the largest case times 60 overflows 32 bits.
    EXPECT_EQ(Stored(), platform::FileTime::ToText(kNoon + int64_t{c.minutes} * 60 * kSecond));
    Close();
    SetClock(kNoon + kSecond);
    scene.Step();
    EXPECT_EQ(Gift()->_timerTime->text, c.after);
  }
}

TEST_F(FreeGiftTest, ThePopupStaysUntilItsRevealEnds) {
  StartAt(kNoon);
  TapAndSettle("HomeFreeGiftButton");
  FreeGiftPopup& popup = *Popup();
  EXPECT_FALSE(popup.animationComplete);
  EXPECT_FALSE(popup._closeButton->interactable);
  MenuController* mc = MenuController::Instance();
  // Both ways out, the back action and a direct Close, must be ignored while the reveal plays.
  mc->RunBackAction(MenuType::FreeGift);
  popup.Close();
  scene.Step();
  EXPECT_EQ(Current(), MenuType::FreeGift);
  // Shake 1.5 s, lid 0.2 s, present 0.3 s, its last move and the fades 0.6 s.
  scene.StepSeconds(2.0f);
  EXPECT_FALSE(popup.animationComplete);
  scene.StepSeconds(0.7f);
  EXPECT_TRUE(popup.animationComplete);
  EXPECT_TRUE(popup._closeButton->interactable);
  mc->RunBackAction(MenuType::FreeGift);
  scene.StepSeconds(0.5f);
  EXPECT_EQ(Current(), MenuType::Main);
}

TEST_F(FreeGiftTest, TheAdsTestModeWaitsThirtySeconds) {
  // Set before the press, which is when the wait is chosen: 30 s here instead of three hours, for
  // the stored time and the reminder alike.
  AdsManager::testMode = true;
  StartAt(kNoon);
  TapAndSettle("HomeFreeGiftButton");
  EXPECT_EQ(Stored(), platform::FileTime::ToText(kNoon + 30 * kSecond));
  EXPECT_EQ(Reminder(13), "Dont miss out on Free Gifts! 🎁 / Unlock your epic gift and gear up for victory! in 30 s");
}

}  // namespace
}  // namespace game::test
