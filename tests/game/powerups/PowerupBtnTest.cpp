// The HUD's powerup buttons in the whole gameplay scene, pressed through the UI event
// system: charges spent one at a time, the badge and the ad icon, a dead player, the
// boss-defeat lock, and the rewarded-ad path with each ad outcome and offline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/powerups/PowerupBtn.h"
#include "game/powerups/PowerupsButtonsAnimate.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/device/Device.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {
namespace {

// Counts PowerupUsed raises while it is enabled.
class UsedCounter : public engine::Behaviour {
 public:
  int raised = 0;
  void OnEnable() override { EventHandler::PowerupUsed.Subscribe(this, &UsedCounter::Count); }
  void OnDisable() override { EventHandler::PowerupUsed.Unsubscribe(this, &UsedCounter::Count); }
  void Count() { ++raised; }
};

class PowerupButtons : public testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<test::SceneWorld>(9);
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    RcPrefData::SetTutorialEnabled(false);
    GameData::SetHealth(100000);
    GameData::SetShieldPowerupCount(2);
    GameData::SetFreezePowerupCount(0);
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      if (line.find("analytics: ") != std::string::npos && line.find("_used") != std::string::npos) analytics.push_back(line);
    });
    scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    // The loading scene starts the ad networks; this scene is loaded on its own.
    AdsManager::Instance()->InitializeAdNetworkHandler();
    Run(0.2f);
    ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
    Run(1.0f);
    ASSERT_EQ(MenuController::Instance()->GetCurrentMenu(), MenuType::Gameplay);
    used = scene->world.CreateGameObject("UsedCounter")->AddComponent<UsedCounter>();
    hud = MenuController::Instance()->GetMenuAs<GameMenu>(MenuType::Gameplay);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->powerupsButtonsAnimate.get(), nullptr);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    scene.reset();
  }

  void Run(float seconds) { scene->StepSeconds(seconds); }
  ui::TapResult Tap(const std::string& name) { return ui::EventSystem::Current()->Tap(name); }
  GameManager& Session() { return *GameManager::Instance; }
  // The face of a kind in the holder in use ("RightPowerupsShield", ...).
  std::string Face(const char* kind) { return hud->powerupsButtonsAnimate->gameObject().name() + kind; }
  PowerupBtn& Button(ui::RectTransform* face) { return *face->gameObject().GetComponent<PowerupBtn>(); }
  PowerupBtn& Shield() { return Button(hud->powerupsButtonsAnimate->_shieldRect.get()); }
  PowerupBtn& Freeze() { return Button(hud->powerupsButtonsAnimate->_freezeRect.get()); }
  bool BadgeShown(PowerupBtn& b) { return b._powerupText->gameObject().parent()->activeSelf(); }
  bool AdIconShown(PowerupBtn& b) { return b._adIcon->gameObject().activeSelf(); }
  int Lines(const std::string& what) {
    int n = 0;
    for (const auto& l : analytics) n += l.find(what) != std::string::npos;
    return n;
  }
  void FinishAd() { Run(AdsManager::Instance()->testAdSeconds + 0.4f); }

  std::unique_ptr<test::SceneWorld> scene;
  GameMenu* hud = nullptr;
  UsedCounter* used = nullptr;
  int sink = 0;
  std::vector<std::string> analytics;
};

TEST_F(PowerupButtons, EachPressSpendsOneChargeUntilOnlyTheAdIconIsLeft) {
  PowerupBtn& shield = Shield();
  EXPECT_TRUE(BadgeShown(shield));
  EXPECT_EQ(shield._powerupText->text, "2");
  EXPECT_FALSE(AdIconShown(shield));
  // With no charge the freeze button offers the ad from the start.
  EXPECT_FALSE(BadgeShown(Freeze()));
  EXPECT_TRUE(AdIconShown(Freeze()));

  ASSERT_EQ(Tap(Face("Shield")), ui::TapResult::Tapped);
  EXPECT_TRUE(Session().ShieldPowerup);
  EXPECT_EQ(GameData::ShieldPowerupCount(), 1);
  EXPECT_EQ(shield._powerupText->text, "1");
  EXPECT_EQ(used->raised, 1);
  EXPECT_EQ(Lines("shield_used coin_count=" + std::to_string(GameData::Stars())), 1);

  ASSERT_EQ(Tap(Face("Shield")), ui::TapResult::Tapped);
  EXPECT_EQ(GameData::ShieldPowerupCount(), 0);
  EXPECT_FALSE(BadgeShown(shield));
  EXPECT_TRUE(AdIconShown(shield));
  EXPECT_EQ(used->raised, 2);
}

TEST_F(PowerupButtons, ADeadTankOrTheBossDefeatSequenceLocksTheButtons) {
  Session()._PlayerIsLiving = false;
  Tap(Face("Shield"));
  EXPECT_EQ(GameData::ShieldPowerupCount(), 2);
  EXPECT_FALSE(Session().ShieldPowerup);
  Session()._PlayerIsLiving = true;

  EventHandler::InvokeBossDefeatSeqRunning(true);
  EXPECT_FALSE(Shield()._powerUpUseBtn->interactable);
  Tap(Face("Shield"));
  EXPECT_EQ(GameData::ShieldPowerupCount(), 2);
  EventHandler::InvokeBossDefeatSeqRunning(false);
  EXPECT_TRUE(Shield()._powerUpUseBtn->interactable);
}

// An ad closed early still reports complete, so it pays; one that fails to show does not.
TEST_F(PowerupButtons, AnAdPaysUnlessItFailsCountsOnceAndAlwaysLetsTheGameRunAgain) {
  struct Case {
    platform::AdOutcome outcome;
    bool paid;
  };
  const Case cases[] = {{platform::AdOutcome::Completed, true},
                        {platform::AdOutcome::Skipped, true},
                        {platform::AdOutcome::Failed, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    Session().ResetPowerup();
    analytics.clear();
    platform::ScriptedAdOutcomes::Push(c.outcome);
    ASSERT_EQ(Tap(Face("Freeze")), ui::TapResult::Tapped);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(AdsManager::Instance()->ShowingTestAd(), AdTypeEnum::RewardedForPowerup);
    FinishAd();
    EXPECT_NE(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Session().freezePowerup, c.paid);
    EXPECT_EQ(Lines("freeze_used None=0"), c.paid ? 1 : 0);
    EXPECT_EQ(GameData::FreezePowerupCount(), 0);  // an ad never spends or adds a charge
    EXPECT_FALSE(Freeze()._powerupByAdCalled);
    EXPECT_EQ(used->raised, 0);
  }
  // A failed ad left nothing behind: a later ad for another button pays that one only.
  GameData::SetShieldPowerupCount(0);
  Session().ResetPowerup();
  platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Failed);
  Tap(Face("Freeze"));
  FinishAd();
  Tap(Face("Shield"));
  FinishAd();
  EXPECT_TRUE(Session().ShieldPowerup);
  EXPECT_FALSE(Session().freezePowerup);
}

TEST_F(PowerupButtons, OfflineTheAdButtonDoesNotLeaveTheGamePaused) {
  platform::Device::SetOffline(true);
  Tap(Face("Freeze"));
  EXPECT_NE(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(AdsManager::Instance()->ShowingTestAd(), AdTypeEnum::None);
  Run(0.5f);
  EXPECT_FALSE(Session().freezePowerup);
}

TEST_F(PowerupButtons, TheButtonsSlideUpOneAfterAnotherEvenWhileTheGameIsPaused) {
  PowerupsButtonsAnimate& holder = *hud->powerupsButtonsAnimate;
  ui::RectTransform* freeze = holder._freezeRect.get();
  ui::RectTransform* shield = holder._shieldRect.get();
  Run(1.0f);  // the slide of the run's start is over
  const engine::Vec2 freezeRest = freeze->anchoredPosition, shieldRest = shield->anchoredPosition;
  holder.gameObject().SetActive(false);
  engine::Time::SetTimeScale(0);
  holder.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(freeze->anchoredPosition.y, freezeRest.y - PowerupsButtonsAnimate::kSlideDistance);
  EXPECT_FLOAT_EQ(shield->anchoredPosition.y, shieldRest.y - PowerupsButtonsAnimate::kSlideDistance);
  Run(0.4f);
  EXPECT_FLOAT_EQ(freeze->anchoredPosition.y, freezeRest.y);  // 0.3 s
  EXPECT_LT(shield->anchoredPosition.y, shieldRest.y);         // 0.9 s
  // Enabled again in the middle of a slide, the buttons still come to the same rest.
  holder.gameObject().SetActive(false);
  holder.gameObject().SetActive(true);
  Run(1.0f);
  EXPECT_FLOAT_EQ(freeze->anchoredPosition.y, freezeRest.y);
  EXPECT_FLOAT_EQ(shield->anchoredPosition.y, shieldRest.y);
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game
