#include <gtest/gtest.h>

#include "OutcomeFixture.h"
#include "engine/World.h"
#include "game/menus/GameMenu.h"
#include "game/menus/kit/Counter.h"
#include "game/outcome/RewardMultiplier.h"
#include "game/outcome/RewardMultiplierScale.h"
#include "game/session/EventHandler.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game::test {
namespace {

class LevelCompleteTest : public OutcomeTest {
 protected:
  // Stops the arrow in `zone` and presses the multiply button in the same frame.
  void MultiplyAt(int zone) {
    RewardMultiplierScale* scale = Complete()._rewardMultiplierScale.get();
    const float a = scale->_positions[static_cast<size_t>(zone - 1)]->anchoredPosition.x;
    const float b = scale->_positions[static_cast<size_t>(zone)]->anchoredPosition.x;
    scale->_arrow->anchoredPosition.x = (a + b) / 2;
    ASSERT_EQ(Tap("RewardMultiplyButton"), ui::TapResult::Tapped);
  }
  std::string Text(const engine::Ref<ui::Text>& t) { return t ? t->text : "<none>"; }
};

TEST_F(LevelCompleteTest, OpensWithTheLevelStripScoreAndStarsOfTheLevel) {
  StartRun();
  Session().currentLevelScore = 12345;
  ClearLevel(7, 37);
  ASSERT_EQ(Current(), MenuType::LevelComplete);
  Run(0.6f);  // the stars count up
  LevelCompleteAnim& screen = Complete();
  EXPECT_EQ(Text(screen._levelComplete), "LEVEL 7 COMPLETE");
  EXPECT_EQ(Text(screen._prevLevel), "7");
  EXPECT_EQ(Text(screen._nextLevel), "8");
  EXPECT_EQ(Text(screen._scoreText), "12.3K");
  EXPECT_EQ(Text(screen._starsRewardText), "37");  // counted up by now
  EXPECT_EQ(Session().starsCollectedThisLevel, 0);
  EXPECT_TRUE(Session().midLevelScreenOn);
  EXPECT_TRUE(Shown("ContinueButton"));
  EXPECT_EQ(screen._continueBtn->gameObject().GetChild(0)->GetComponent<ui::Text>()->text, "SKIP");
}

TEST_F(LevelCompleteTest, MultipliedRewardPaysTheZoneOfTheStoppedArrow) {
  struct Case {
    int stars, zone, bonus;
  } cases[] = {{37, 2, 92}, {37, 3, 111}, {10, 1, 15}, {0, 3, 0}};
  for (const Case& c : cases) {
    SetUp();
    StartRun();
    ClearLevel(3, c.stars);
    const int before = GameData::Stars();
    MultiplyAt(c.zone);
    Run(0.5f);  // the 0.4 s wait before the ad
    EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::RewardedForMultiply);
    FinishAd();
    Run(2.5f);  // label flight, punch and the eight stars
    EXPECT_EQ(GameData::Stars(), before + c.bonus) << c.stars << " x zone " << c.zone;
    EXPECT_EQ(Text(Complete()._starsRewardText), std::to_string(c.bonus));
    EXPECT_FALSE(Shown("RewardMultiplyButton"));
    EXPECT_EQ(Complete()._continueBtn->gameObject().GetChild(0)->GetComponent<ui::Text>()->text, "NEXT");
    EXPECT_TRUE(Complete()._tempStars.empty());
    TearDown();
  }
}

// The balance waits for the flying stars: unchanged while the chosen label flies down,
// rising while the stars land, at the new balance once the last one is in.
TEST_F(LevelCompleteTest, TheStarBalanceTicksUpAsTheFlyingStarsLand) {
  StartRun();
  ClearLevel(3, 40);
  Run(0.6f);
  kit::Counter* counter = Complete()._starsText->gameObject().GetComponent<kit::Counter>();
  ASSERT_NE(counter, nullptr);
  const int before = GameData::Stars();
  ASSERT_EQ(counter->shown(), before);
  MultiplyAt(2);
  Run(0.5f);
  FinishAd();
  const int after = GameData::Stars();
  ASSERT_EQ(after, before + 100);
  Run(0.9f);  // the label's flight and its punch
  EXPECT_EQ(counter->shown(), before) << "paid, but nothing has landed yet";
  Run(0.4f);  // the first stars are in, the last still flying
  EXPECT_GT(counter->shown(), before);
  EXPECT_LT(counter->shown(), after) << "still counting while stars land";
  Run(0.8f);
  EXPECT_EQ(counter->shown(), after);
}

// An ad closed early still completes (the networks report it so) and pays; only one that
// fails to show pays nothing.
TEST_F(LevelCompleteTest, AdThatFailsPaysNothingAndKeepsTheOfferAnEarlyCloseStillPays) {
  {
    StartRun();
    ClearLevel(3, 20);
    const int before = GameData::Stars();
    AdsManager::SetNextTestAdOutcome(platform::AdOutcome::Skipped);
    MultiplyAt(2);
    Run(0.5f);
    FinishAd();
    Run(2.5f);
    EXPECT_EQ(GameData::Stars(), before + 50);
    EXPECT_FALSE(Shown("RewardMultiplyButton"));
    TearDown();
  }
  for (platform::AdOutcome outcome : {platform::AdOutcome::Failed}) {
    SetUp();
    StartRun();
    ClearLevel(3, 20);
    const int before = GameData::Stars();
    AdsManager::SetNextTestAdOutcome(outcome);
    MultiplyAt(2);
    Run(0.5f);
    FinishAd();
    EXPECT_EQ(GameData::Stars(), before);
    EXPECT_TRUE(Shown("RewardMultiplyButton"));
    EXPECT_TRUE(Complete()._rewardMultiplyBtn->interactable);
    // The reward route cannot pay twice for one opening either.
    Complete().RewardMultiplyAdCallback();
    Complete().RewardMultiplyAdCallback();
    EXPECT_EQ(GameData::Stars(), before + 50);
    TearDown();
  }
}

TEST_F(LevelCompleteTest, OfflineMultiplyShowsNoAdAndKeepsTheArrowMoving) {
  StartRun();
  ClearLevel(3, 20);
  platform::Device::SetOffline(true);
  ASSERT_EQ(Tap("RewardMultiplyButton"), ui::TapResult::Tapped);
  Run(1.0f);
  EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::None);
  ui::RectTransform* arrow = Complete()._rewardMultiplierScale->_arrow.get();
  const float x = arrow->anchoredPosition.x;
  Run(0.3f);
  EXPECT_NE(arrow->anchoredPosition.x, x);
}

TEST_F(LevelCompleteTest, ContinueResumesTheNextLevelOverTheHud) {
  RcPrefData::SetGoToHomeAfterLevelComplete(false);
  StartRun();
  ClearLevel(3, 5);
  ASSERT_EQ(Current(), MenuType::LevelComplete);
  ASSERT_EQ(Tap("ContinueButton"), ui::TapResult::Tapped);
  Run(0.6f);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_EQ(Menus().StackDepth(), 1);
  EXPECT_FALSE(Complete().gameObject().activeSelf());
  EXPECT_FALSE(Session().midLevelScreenOn);
  EXPECT_TRUE(Session()._gameStarted);
  EXPECT_EQ(Session()._currentLevel, 4);
}

TEST_F(LevelCompleteTest, ContinueGoesHomeWhenTheSwitchIsOnExceptInTheTutorialsFirstLevels) {
  struct Case {
    bool tutorial;
    int levelBefore;
    MenuType after;
  } cases[] = {
      {false, 1, MenuType::Main},
      {true, 2, MenuType::Gameplay},  // level 3 after the clear: still the tutorial's levels
      {true, 3, MenuType::Main},      // level 4
  };
  for (const Case& c : cases) {
    SetUp();
    RcPrefData::SetGoToHomeAfterLevelComplete(true);
    StartRun();
    // The tutorial switch is read when the screen opens and on Continue.
    RcPrefData::SetTutorialEnabled(c.tutorial);
    GameData::SetPowerupIconTutorialShown(true);
    ClearLevel(c.levelBefore, 5);
    ASSERT_EQ(Current(), MenuType::LevelComplete);
    // Where Continue goes home the screen takes the HUD's place; else it lies over it.
    EXPECT_EQ(Menus().GetMenu(MenuType::Gameplay)->gameObject().activeSelf(), c.after == MenuType::Gameplay)
        << c.levelBefore;
    ASSERT_EQ(Tap("ContinueButton"), ui::TapResult::Tapped);
    Run(0.6f);
    EXPECT_EQ(Current(), c.after) << c.levelBefore;
    if (c.after == MenuType::Main) {
      EXPECT_FALSE(Session()._gameStarted);
      EXPECT_TRUE(Menus().GameJustStarted);
      EXPECT_EQ(Menus().lastAdShowsBeforeRetrys, 1);
    } else {
      // The screen was opened over the HUD, so play goes on with the HUD and its touch.
      EXPECT_TRUE(Menus().GetMenu(MenuType::Gameplay)->gameObject().activeSelf());
      EXPECT_TRUE(Session()._gameStarted);
    }
    TearDown();
  }
}

TEST_F(LevelCompleteTest, EveryThirdContinueRequestsAnInterstitial) {
  struct Case {
    int frequency;
    int ads;  // in six level-complete screens
  } cases[] = {{3, 2}, {1, 6}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SetUp();
    RcPrefData::SetlevelCompleteAdsFrequency(c.frequency);
    RcPrefData::SetGoToHomeAfterLevelComplete(false);
    StartRun();
    int ads = 0;
    for (int levelBefore : {2, 3, 4, 6, 7, 8}) {  // not 5: after a boss level no screen
      ClearLevel(levelBefore, 1);
      ASSERT_EQ(Current(), MenuType::LevelComplete);
      ASSERT_EQ(Tap("ContinueButton"), ui::TapResult::Tapped);
      if (Ads().ShowingTestAd() == AdTypeEnum::InterstitialForRetry) ++ads;
      Run(0.3f);
      FinishAd();
    }
    EXPECT_EQ(ads, c.ads) << "frequency " << c.frequency;
    TearDown();
  }
}

TEST_F(LevelCompleteTest, BackKeyPressedTwiceLeavesOnce) {
  RcPrefData::SetGoToHomeAfterLevelComplete(false);
  StartRun();
  ClearLevel(3, 5);
  const int count = Menus().adShownForLevelCompleteCount;
  Complete().ContinueBtnOnPress();
  Complete().ContinueBtnOnPress();
  Run(0.6f);
  EXPECT_EQ(Menus().adShownForLevelCompleteCount, count + 1);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_EQ(Menus().StackDepth(), 1);
}

TEST_F(LevelCompleteTest, BackKeyContinuesLikeTheButton) {
  RcPrefData::SetGoToHomeAfterLevelComplete(false);
  StartRun();
  ClearLevel(3, 5);
  ASSERT_EQ(Current(), MenuType::LevelComplete);
  platform::Input::InjectBack();
  Run(0.6f);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_EQ(Menus().StackDepth(), 1);
}

// The boss-win panel's stars reward, on a panel of its own.
class BossRewardTest : public OutcomeTest {
 protected:
  RewardMultiplier* Build() {
    StartRun();
    RewardMultiplier* reward = nullptr;
    engine::World& w = scene->world;
    w.Assemble([&] {
      engine::GameObject* go = w.CreateGameObject("BossReward");
      reward = go->AddComponent<RewardMultiplier>();
      engine::GameObject* multiply = w.CreateGameObject("Multiply", go);
      reward->_multiplierBtn = multiply->AddComponent<ui::Button>();
      engine::GameObject* no = w.CreateGameObject("NoThanks", go);
      reward->_noThanksBtn = no->AddComponent<ui::Button>();
      reward->_starParent = go;
      reward->onRewardCollected = [this] { ++collected; };
    });
    return reward;
  }
  int collected = 0;
};

TEST_F(BossRewardTest, EitherButtonPaysOnceAndTheOtherCannotPayAgain) {
  RcPrefData::SetRewardAmountRewardMultiplier(100);
  RcPrefData::SetRewardMultiplyFactor(2);
  RewardMultiplier* reward = Build();
  const int before = GameData::Stars();
  reward->_noThanksBtn->onClick.Invoke();
  EXPECT_FALSE(reward->_multiplierBtn->interactable);
  reward->_multiplierBtn->onClick.Invoke();
  reward->MultiplyReward();  // a late multiply ad
  Run(2);
  EXPECT_EQ(GameData::Stars(), before + 100);
  EXPECT_EQ(collected, 1);
}

TEST_F(BossRewardTest, MultipliedRewardAndBadRemoteValues) {
  RcPrefData::SetRewardAmountRewardMultiplier(-40);  // reads the default 100
  RcPrefData::SetRewardMultiplyFactor(2.5f);
  RewardMultiplier* reward = Build();
  const int before = GameData::Stars();
  reward->_multiplierBtn->onClick.Invoke();
  reward->_noThanksBtn->onClick.Invoke();  // ignored while the ad runs
  Run(0.1f);
  EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::RewardedForMultiply);
  // The boss-win panel is not the current menu here, so the ads manager routes to the
  // level-complete screen; the panel's own call is what its menu gets.
  reward->MultiplyReward();
  reward->MultiplyReward();
  FinishAd();
  Run(2);
  EXPECT_EQ(GameData::Stars(), before + 250);
  EXPECT_EQ(collected, 1);
}

}  // namespace
}  // namespace game::test
