#pragma once
// The whole gameplay scene, headless, with the outcome screens in it: a run is started
// the way the home screen's play button does, and the screens are pressed through the
// UI event system by their object names, as a player (or the bot) would.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/outcome/GiveUpFlow.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/ReviveMenuOld.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/device/Device.h"
#include "support/SceneFixture.h"
#include "ui/EventSystem.h"

namespace game::test {

inline std::string OutcomeFixture(const char* name) {
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/outcome/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class OutcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cases that set up once per table row come here with a scene still alive: it goes
    // first, or its teardown would unbind the new scene's store.
    scene.reset();
    scene = std::make_unique<SceneWorld>(7);
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    RcPrefData::SetTutorialEnabled(false);
    // Rocks keep falling while the screens are tested; the tank must not die of them.
    GameData::SetHealth(100000);
  }
  void TearDown() override { scene.reset(); }

  // Builds the gameplay scene and starts the ad networks (the loading scene's step, which
  // these tests skip).
  void LoadGameplay() {
    scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    AdsManager::Instance()->InitializeAdNetworkHandler();
  }
  // Builds the gameplay scene and starts a run from the home screen.
  void StartRun() {
    LoadGameplay();
    Run(0.2f);
    ASSERT_NE(GameManager::Instance, nullptr);
    ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
    Run(1.0f);
    ASSERT_EQ(Current(), MenuType::Gameplay);
  }
  void Run(float seconds) { scene->StepSeconds(seconds); }
  ui::TapResult Tap(const char* name) { return ui::EventSystem::Current()->Tap(name); }

  MenuController& Menus() { return *MenuController::Instance(); }
  MenuType Current() { return Menus().GetCurrentMenu(); }
  GameManager& Session() { return *GameManager::Instance; }
  AdsManager& Ads() { return *AdsManager::Instance(); }
  LevelCompleteAnim& Complete() { return *Menus().GetMenuAs<LevelCompleteAnim>(MenuType::LevelComplete); }
  ReviveMenu& Revive() { return *Menus().GetMenuAs<ReviveMenu>(MenuType::Revive); }
  ReviveMenuOld& OldRevive() { return *Menus().GetMenuAs<ReviveMenuOld>(MenuType::OldRevive); }
  bool Shown(const char* name) { return ui::EventSystem::Current()->FindElement(name) != nullptr; }

  // The level has just been cleared: the session advances and opens the screen.
  void ClearLevel(int levelBefore, int stars) {
    Session()._currentLevel = levelBefore;
    Session().starsCollectedThisLevel = stars;
    Session().LevelupReached();
    Run(1.6f);  // 0.6 s of game time, at half speed without a finger
  }
  // The tank has lost its last hit point.
  void Die() {
    Session()._PlayerIsLiving = false;
    Session().OpenReviveMenu();
    Run(0.5f);
  }
  // Plays the stand-in ad to its end.
  void FinishAd() { Run(Ads().testAdSeconds + 0.3f); }

  std::unique_ptr<SceneWorld> scene;
};

}  // namespace game::test
