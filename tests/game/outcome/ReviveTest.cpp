/*
 * Plays out what follows the tank's death: reviving for medals, an ad or a life, giving up,
 * earning bonus stars, and the shop, countdown and busy overlay around these choices. A test
 * typically sets balances and remote values, starts a run, dies, taps a button by its name, lets
 * the scene run a moment, then reads the menu, balance or text that results. The old revive screen
 * is the default, so tests of the new one switch it on before the run starts. Where an ad's
 * outcome matters it is chosen before the tap, and the ad is played out before anything is
 * checked. Tests with a table of cases rebuild the fixture for every row, so balances and flags
 * are set again each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OutcomeFixture.h"
#include "engine/World.h"
#include "game/menus/LoadingPanel.h"
#include "game/progression/ShopHorizontalScroll.h"
#include "game/progression/ShopMenuScript.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::test {
namespace {

class ReviveTest : public OutcomeTest {
 protected:
  std::string Text(const engine::Ref<ui::Text>& t) { return t ? t->text : "<none>"; }
  bool Alive() { return Session()._PlayerIsLiving; }
};

// --- Old design (the default) ---

TEST_F(ReviveTest, MedalsPayForRevivesUntilTheyRunOutThenTheShopOpens) {
  // The price is left at its default of 2, so 5 medals pay for two revives (5, 3, 1) and the third
  // death finds 1, which is too few.
  GameData::SetMedals(5);
  StartRun();
  for (int revive = 1; revive <= 2; ++revive) {
    Die();
    ASSERT_EQ(Current(), MenuType::Revive);
    // The label shows the price as a deduction, hence the minus sign.
    EXPECT_EQ(Text(OldRevive()._medalsRequireText), "-2");
    ASSERT_EQ(Tap("ReviveMedalsButton"), ui::TapResult::Tapped);
    Run(0.5f);
    EXPECT_TRUE(Alive()) << revive;
    EXPECT_EQ(Current(), MenuType::Gameplay);
    EXPECT_EQ(engine::Time::timeScale() > 0, true);
  }
  EXPECT_EQ(GameData::Medals(), 1);
  Die();
  ASSERT_EQ(Tap("ReviveMedalsButton"), ui::TapResult::Tapped);
  Run(0.3f);
  EXPECT_FALSE(Alive());
  EXPECT_EQ(Current(), MenuType::Shop);
  // A refused revive takes nothing: the last medal is still there once the shop is open.
  EXPECT_EQ(GameData::Medals(), 1);
}

// Short of medals the old screen opens the star shop with the back button that keeps
// the dead run paused; leaving it goes back to the revive screen, still paused.
TEST_F(ReviveTest, TheShopOpenedForMedalsReturnsToThePausedReviveScreen) {
  GameData::SetMedals(0);
  StartRun();
  Die();
  ASSERT_EQ(Tap("ReviveMedalsButton"), ui::TapResult::Tapped);
  Run(0.5f);
  ASSERT_EQ(Current(), MenuType::Shop);
  EXPECT_EQ(ShopMenuScript::OpeningIndex, -2);
  const auto* shop = Menus().GetMenuAs<ShopMenuScript>(MenuType::Shop);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_shopScroll->CurrentPage(), 2);
  // The shop has two back buttons and this way in swaps them: the ordinary one is hidden, so the
  // only way back tapped here is the one that returns to the revive screen.
  EXPECT_FALSE(shop->backBtn->gameObject().activeSelf());
  EXPECT_TRUE(shop->noAdBackBtn->gameObject().activeSelf());
  // The game stopped behind the screens: leaving the shop must not start it again.
  engine::Time::SetTimeScale(0);
  ASSERT_EQ(Tap("ShopNoAdBackButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Revive);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(Alive());
}

// The medal check: a balance of exactly the price pays; one short opens the shop. Each
// outcome tells the player with its own toast.
TEST_F(ReviveTest, MedalReviveNeedsAtLeastThePriceAndSaysWhatHappened) {
  struct Case {
    int medals, price;
    bool revived;
    int medalsAfter;
    const char* toast;
    float seconds;
  };
  // A paid revive leaves medals minus price, as in 7 - 3 = 4, and a refused one leaves the balance
  // alone. The 0/0 row shows that a price of zero is valid: it revives for nothing and still shows
  // its toast.
  const Case cases[] = {
      {2, 2, true, 0, "2 medals consumed by revive", 1.5f},
      {7, 3, true, 4, "3 medals consumed by revive", 1.5f},
      {0, 0, true, 0, "0 medals consumed by revive", 1.5f},
      {1, 2, false, 1, "Need more medals to revive", 1.0f},
      {2, 3, false, 2, "Need more medals to revive", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.medals << " medals, price " << c.price);
    // gtest has already run SetUp before the body and runs TearDown after it, so the first row
    // sets up over a live fixture and the last is torn down twice. Both functions must bear being
    // repeated.
    SetUp();
    RcPrefData::SetmedalsRequireForRevive(c.price);
    GameData::SetMedals(c.medals);
    StartRun();
    Die();
    std::vector<std::pair<std::string, float>> toasts;
    // Installed only after the death, so the single toast expected below can only come from the
    // tap or what follows it.
    Utils::SetToastSink([&](std::string_view m, float sec) { toasts.emplace_back(std::string(m), sec); });
    ASSERT_EQ(Tap("ReviveMedalsButton"), ui::TapResult::Tapped);
    Run(0.3f);
    // The sink writes to a vector local to this row, so it is removed before that vector goes out
    // of scope.
    Utils::SetToastSink({});
    EXPECT_EQ(Alive(), c.revived);
    EXPECT_EQ(Current(), c.revived ? MenuType::Gameplay : MenuType::Shop);
    EXPECT_EQ(GameData::Medals(), c.medalsAfter);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, c.toast);
    EXPECT_FLOAT_EQ(toasts[0].second, c.seconds);
    TearDown();
  }
}

// Both designs show the level's completion rounded to a whole percent.
TEST_F(ReviveTest, CompletionIsRoundedToAWholePercentInBothDesigns) {
  struct Case {
    bool newDesign;
    int destroyed, target;
    const char* text;
  };
  // The fractions tell rounding from its neighbours: 2/3 is 66.7 %, which cutting off would show
  // as 66, and 1/3 is 33.3 %, which rounding up would show as 34.
  const Case cases[] = {
      {false, 2, 3, "67% COMPLETED"}, {false, 1, 6, "17% COMPLETED"}, {false, 5, 20, "25% COMPLETED"},
      {true, 2, 3, "67% COMPLETED"},  {true, 1, 6, "17% COMPLETED"},  {true, 1, 3, "33% COMPLETED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.newDesign ? "new " : "old ") << c.destroyed << "/" << c.target);
    SetUp();
    RcPrefData::SetShowNewRevivePanel(c.newDesign);
    StartRun();
    if (c.newDesign) Revive().reviveDone = true;  // the second death of the run
    Session().BombForLevel = c.target;
    Session().BombDestroyed = c.destroyed;
    Die();
    // This refers to the screen's own member, so it has to be read before TearDown destroys the
    // scene.
    const engine::Ref<ui::Text>& shown = c.newDesign ? Revive()._levelProgressText : OldRevive()._levelCompleteText;
    EXPECT_EQ(Text(shown), c.text);
    TearDown();
  }
}

// The no-revive layout puts the clock back to full speed after the loss stopped it.
TEST_F(ReviveTest, SecondDeathLayoutRestartsTheClock) {
  RcPrefData::SetShowNewRevivePanel(true);
  StartRun();
  Revive().reviveDone = true;
  // Stopped by hand before the death, so a scale of 1 afterwards shows that the clock was
  // restarted. With a revive still on offer the new screen leaves it at 0, as the stopped-time
  // countdown test checks.
  engine::Time::SetTimeScale(0);
  Die();
  EXPECT_TRUE(Shown("TapToContinueButton"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// A negative price counts as a broken value and is replaced by 2. Three medals tell the readings
// apart: the default leaves 1, while dropping the minus sign would leave 0.
TEST_F(ReviveTest, NegativeRemotePriceReadsTheDefault) {
  RcPrefData::SetmedalsRequireForRevive(-3);
  GameData::SetMedals(3);
  StartRun();
  Die();
  EXPECT_EQ(Text(OldRevive()._medalsRequireText), "-2");
  ASSERT_EQ(Tap("ReviveMedalsButton"), ui::TapResult::Tapped);
  Run(0.3f);
  EXPECT_EQ(GameData::Medals(), 1);
}

// Both designs go through all three ad outcomes with no lives left, so only the ad can revive. A
// failed ad must leave the player dead on the revive screen.
TEST_F(ReviveTest, RevivePathsByAdOutcome) {
  struct Case {
    bool newDesign;
    platform::AdOutcome outcome;
    bool revived;
  } cases[] = {
      // An ad closed early still reports complete, so it revives too.
      {false, platform::AdOutcome::Completed, true}, {false, platform::AdOutcome::Skipped, true},
      {false, platform::AdOutcome::Failed, false},   {true, platform::AdOutcome::Completed, true},
      {true, platform::AdOutcome::Skipped, true},    {true, platform::AdOutcome::Failed, false},
  };
  for (const Case& c : cases) {
    SetUp();
    RcPrefData::SetShowNewRevivePanel(c.newDesign);
    GameData::SetLives(0);
    StartRun();
    // The new design offers its ad button only with this flag set, and it has to be set before the
    // death opens the screen.
    Revive().reviveWithVid = true;
    Die();
    AdsManager::SetNextTestAdOutcome(c.outcome);
    ASSERT_EQ(Tap(c.newDesign ? "ReviveVideoButton" : "ReviveAdButton"), ui::TapResult::Tapped);
    EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::RewardedForRevive);
    FinishAd();
    Run(0.3f);
    EXPECT_EQ(Alive(), c.revived) << c.newDesign << " " << static_cast<int>(c.outcome);
    EXPECT_EQ(Current(), c.revived ? MenuType::Gameplay : MenuType::Revive);
    if (c.newDesign) {
      // The new design's one revive counts as used only when the ad paid, so a failed ad does not
      // cost the player the chance.
      EXPECT_EQ(Revive().reviveDone, c.revived);
    }
    TearDown();
  }
}

// The busy overlay covers the whole screen: once the ad has had its say it must be gone,
// whatever the outcome, or the revive screen (or the run) cannot be touched any more.
TEST_F(ReviveTest, BusyOverlayIsGoneOnceTheAdHasPlayed) {
  struct Case {
    const char* button;
    platform::AdOutcome outcome;
  } cases[] = {
      {"ReviveAdButton", platform::AdOutcome::Failed},     {"ReviveAdButton", platform::AdOutcome::Skipped},
      {"ReviveAdButton", platform::AdOutcome::Completed},  {"BonusStarsButton", platform::AdOutcome::Failed},
      {"BonusStarsButton", platform::AdOutcome::Completed},
  };
  for (const Case& c : cases) {
    SetUp();
    StartRun();
    Die();
    AdsManager::SetNextTestAdOutcome(c.outcome);
    ASSERT_EQ(Tap(c.button), ui::TapResult::Tapped) << c.button;
    FinishAd();
    Run(0.3f);
    const std::string what = std::string(c.button) + " " + std::to_string(static_cast<int>(c.outcome));
    EXPECT_FALSE(LoadingPanel::Instance()->IsLoadingActive()) << what;
    EXPECT_FALSE(Shown("Loading")) << what;
    // Only a revive leaves this screen; a failed revive ad or a bonus ad stays on it. There the
    // tap is the real proof: an overlay still in place would answer Blocked instead of Tapped.
    if (Current() == MenuType::Revive) {
      EXPECT_EQ(Tap("NoThanksButton"), ui::TapResult::Tapped) << what;
    }
    TearDown();
  }
}

// An ad that never reports back leaves the overlay up for 10 s of real time only.
TEST_F(ReviveTest, StuckBusyOverlayClearsAfterTenRealSeconds) {
  std::vector<std::pair<std::string, float>> toasts;
  Utils::SetToastSink([&](std::string_view m, float s) { toasts.emplace_back(std::string(m), s); });
  StartRun();
  Die();
  for (bool withToast : {true, false}) {
    // One sink serves both passes, so the toast of the first must not be counted in the second.
    toasts.clear();
    engine::Time::SetTimeScale(0);  // a game-time count would never run out
    LoadingPanel& busy = *LoadingPanel::Instance();
    // Started directly with no ad behind it, so no ad result can end the wait and only the timeout
    // is left to do it.
    busy.StartLoading(withToast);
    Run(9.5f);
    EXPECT_TRUE(busy.IsLoadingActive());
    EXPECT_EQ(Tap("NoThanksButton"), ui::TapResult::Blocked);
    // The two runs straddle the limit: 9.5 s is still covered, 10.5 s is past it. The timeout
    // clears the overlay but must leave the stopped clock at 0.
    Run(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(busy.IsLoadingActive()) << withToast;
    EXPECT_FALSE(Shown("Loading")) << withToast;
    if (withToast) {
      ASSERT_EQ(toasts.size(), 1u);
      EXPECT_EQ(toasts[0].first, "Please try again later!");
      EXPECT_FLOAT_EQ(toasts[0].second, 1.5f);
    } else {
      EXPECT_TRUE(toasts.empty());
    }
  }
  Utils::SetToastSink({});
}

// The star bonus shows its amount before the ad and pays it once after; a negative
// remote amount is a broken value and reads the default 250.
TEST_F(ReviveTest, GameOverCoinsShowBeforeAndPayOnceAfterTheAd) {
  struct Case {
    int remote, amount;
  };
  for (const Case c : {Case{250, 250}, Case{-40, 250}, Case{40, 40}}) {
    SCOPED_TRACE(c.remote);
    SetUp();
    RcPrefData::SetCoinsOnGameOver(c.remote);
    StartRun();
    Die();
    EXPECT_EQ(Text(OldRevive()._rewardCoinsText), std::to_string(c.amount));
    // Read after the death, so stars gained during the run do not count towards the bonus.
    const int before = GameData::Stars();
    ASSERT_EQ(Tap("BonusStarsButton"), ui::TapResult::Tapped);
    FinishAd();
    // Longer than the wait in most ad tests, because the temporary stars the screen creates must
    // also be gone by the check below.
    Run(1.5f);
    EXPECT_EQ(GameData::Stars(), before + c.amount);
    EXPECT_FALSE(OldRevive()._bonusBtn->interactable);
    EXPECT_TRUE(OldRevive()._tempStars.empty());
    OldRevive().CallbackOnStarsOnGameOver();  // a second report of the same opening
    EXPECT_EQ(GameData::Stars(), before + c.amount);
    TearDown();
  }
}

// With a frequency of 3 the ad comes on give-ups 3 and 6, so the running count reads 0, 0, 1, 1,
// 1, 2. The fixture is set up once for the whole loop, since the counter has to survive the scene
// reload that follows each give-up.
TEST_F(ReviveTest, OldGiveUpsRequestAnInterstitialEveryRetryFrequencyAcrossReloads) {
  RcPrefData::SetretryAdsFrequency(3);
  int ads = 0;
  StartRun();
  for (int giveUp = 1; giveUp <= 6; ++giveUp) {
    Die();
    ASSERT_EQ(Tap("NoThanksButton"), ui::TapResult::Tapped);
    Run(0.3f);  // the scene reloads; the flow ends on the home screen
    ASSERT_EQ(Current(), MenuType::Main) << giveUp;
    // Looked at before FinishAd, which plays the ad out and would leave nothing to count.
    if (Ads().ShowingTestAd() == AdTypeEnum::InterstitialForRetry) ++ads;
    EXPECT_EQ(ads, giveUp / 3) << giveUp;
    FinishAd();
    ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
    Run(1.0f);
  }
}

// The documents used give all or nothing over five give-ups, so the result does not hang on
// chance. The broken one must act like the one that always shows an ad. This design requests a
// plain interstitial, not the retry kind the old one counts towards.
TEST_F(ReviveTest, NewGiveUpUsesTheAdsDocumentsProbability) {
  struct Case {
    const char* document;
    int ads;  // in five give-ups
  } cases[] = {{"ads_nothanks_never.json", 0}, {"ads_nothanks_always.json", 5}, {"ads_nothanks_broken.json", 5}};
  for (const Case& c : cases) {
    SetUp();
    RcPrefData::SetShowNewRevivePanel(true);
    RcPrefData::SetAdsProbabJson(OutcomeFixture(c.document));
    StartRun();
    int ads = 0;
    for (int i = 0; i < 5; ++i) {
      Die();
      ASSERT_EQ(Tap("GiveUpButton"), ui::TapResult::Tapped);
      Run(0.3f);
      ASSERT_EQ(Current(), MenuType::Main);
      EXPECT_TRUE(Session().startGameAfterNoRevive);
      if (Ads().ShowingTestAd() == AdTypeEnum::Interstitial) ++ads;
      FinishAd();
      ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
      Run(1.0f);
    }
    EXPECT_EQ(ads, c.ads) << c.document;
    TearDown();
  }
}

// --- New design ---

TEST_F(ReviveTest, LifeRevivesOnceThenTheLevelProgressShows) {
  RcPrefData::SetShowNewRevivePanel(true);
  GameData::SetLives(2);
  StartRun();
  Die();
  EXPECT_TRUE(Shown("ReviveLifeButton"));
  EXPECT_EQ(Text(Revive()._livesCount), "2");
  EXPECT_EQ(Text(Revive()._buyLifeText), "USE LIFE");
  ASSERT_EQ(Tap("ReviveLifeButton"), ui::TapResult::Tapped);
  Run(0.3f);
  EXPECT_TRUE(Alive());
  EXPECT_EQ(GameData::Lives(), 1);
  EXPECT_TRUE(Revive().reviveDone);

  // Set after the revive so that the second death shows known progress: 5 of 20 is 25 % in the
  // text and 0.25 in the bar.
  Session().BombForLevel = 20;
  Session().BombDestroyed = 5;
  Die();
  // One life is still left, so the button is hidden because this run's revive is used up, not for
  // want of lives.
  EXPECT_FALSE(Shown("ReviveLifeButton"));
  EXPECT_TRUE(Shown("TapToContinueButton"));
  EXPECT_EQ(Text(Revive()._levelProgressText), "25% COMPLETED");
  EXPECT_FLOAT_EQ(Revive()._levelProgressImage->fillAmount, 0.25f);
  EXPECT_EQ(GameData::Lives(), 1);
}

// The session holds the health the boss has left, so 0.25 remaining reads as 75 % completed. The
// boss heading takes the place of the level strip.
TEST_F(ReviveTest, BossLevelProgressIsTheHealthTakenOffTheBoss) {
  RcPrefData::SetShowNewRevivePanel(true);
  StartRun();
  Revive().reviveDone = true;
  Session()._bossLevelActive = true;
  Session()._currentBossHealthPercentage = 0.25f;
  Die();
  EXPECT_EQ(Text(Revive()._levelProgressText), "75% COMPLETED");
  EXPECT_TRUE(Shown("BossLevelHeading"));
  EXPECT_FALSE(Shown("LevelStrip"));
}

// The ad needs 20 s to load, far longer than the countdown, so the tap must not hold the countdown
// up. The checks at 5 s and 6.5 s straddle the six seconds and leave half a second for the button
// to shrink away. The life button stays, as one life is left.
TEST_F(ReviveTest, CountdownHidesTheAdButtonAfterSixSecondsEvenWhileAnAdLoads) {
  RcPrefData::SetShowNewRevivePanel(true);
  GameData::SetLives(1);
  StartRun();
  Die();
  SimulatedAdNetwork::settings.loadSeconds = 20;
  ASSERT_EQ(Tap("ReviveVideoButton"), ui::TapResult::Tapped);
  Run(5.0f);
  EXPECT_TRUE(Revive()._reviveWithAdBtn->gameObject().activeSelf());
  Run(1.5f);
  EXPECT_FALSE(Revive()._reviveWithAdBtn->gameObject().activeSelf());
  EXPECT_TRUE(Revive()._reviveWithLivesBtn->gameObject().activeSelf());
}

// The revive screen opens after the session has stopped game time: the countdown and
// the ad button's shrink after it still run, in real time.
TEST_F(ReviveTest, CountdownHidesTheAdButtonWhileGameTimeIsStopped) {
  RcPrefData::SetShowNewRevivePanel(true);
  GameData::SetLives(1);
  StartRun();
  engine::Time::SetTimeScale(0);
  Die();
  Run(5.0f);
  EXPECT_TRUE(Revive()._reviveWithAdBtn->gameObject().activeSelf());
  // The ring must still be partly full here and empty at 6.5 s, which shows that it drains in real
  // time although the game clock stands at 0.
  EXPECT_GT(Revive()._timerImage->fillAmount, 0.0f);
  Run(1.5f);
  EXPECT_EQ(Revive()._timerImage->fillAmount, 0.0f);
  EXPECT_FALSE(Revive()._reviveWithAdBtn->gameObject().activeSelf());
  EXPECT_TRUE(Revive()._reviveWithLivesBtn->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

// With no life and the video flag off, neither way to revive is offered and the lives count is
// hidden too.
TEST_F(ReviveTest, NoLivesShowsTheAdButtonOnlyOnceTheHudAllowsIt) {
  RcPrefData::SetShowNewRevivePanel(true);
  GameData::SetLives(0);
  StartRun();
  Revive().reviveWithVid = false;
  Die();
  EXPECT_FALSE(Shown("ReviveVideoButton"));
  EXPECT_FALSE(Shown("LivesCount"));
  // Called directly because a hidden button cannot be tapped: the handler itself must refuse when
  // there are no lives.
  Revive().ReviveWithLifePressed();  // no life: nothing
  EXPECT_FALSE(Alive());
}

// Both clicks are invoked on the button itself with no frame between them, so the second arrives
// before the scene has moved on. Ten medals must drop to 8, not 6, and a menu stack of depth 1
// shows that the second press left no extra screen behind.
TEST_F(ReviveTest, ARevivePressedTwiceSpendsOnce) {
  GameData::SetMedals(10);
  StartRun();
  Die();
  OldRevive()._reviveWithMedalBtn->onClick.Invoke();
  OldRevive()._reviveWithMedalBtn->onClick.Invoke();
  Run(0.5f);
  EXPECT_EQ(GameData::Medals(), 8);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_EQ(Menus().StackDepth(), 1);
}

}  // namespace
}  // namespace game::test
