#include "game/menus/ScreenFlows.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/ads/InterstitialCounter.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "ui/Button.h"
#include "game/session/GameManager.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"

namespace game {

namespace {

GameMenu* Hud() {
  MenuController* mc = MenuController::Instance();
  return mc ? mc->GetMenuAs<GameMenu>(MenuType::Gameplay) : nullptr;
}

// Time back to 1, the HUD visible again with the wave banner of a level start.
void ResumePlay() {
  engine::Time::SetTimeScale(1);
  if (GameMenu* hud = Hud()) {
    hud->ChangeMenuAlpha(1);
    hud->CheckForWaveCompletePanel(true);
  }
  if (GameManager* gm = GameManager::Instance) gm->midLevelScreenOn = false;
}

void GoHomeAfterLevel(GameManager& gm) {
  gm._gameStarted = false;
  EventHandler::InvokeStartGameCalled(false);
  EventHandler::InvokePauseAction(false);
  GameData::SetIsBossLevelActive(gm._bossLevelActive);
  MenuController* mc = MenuController::Instance();
  if (mc) {
    mc->GameJustStarted = true;
    mc->SwitchMenu(MenuType::Main);
  }
  gm.SpawnMetorSpawner();
  if (mc) {
    mc->lastAdShowsBeforeRetrys = 1;
    mc->lastLevelProgress = 1;
    if (auto* home = mc->GetMenuAs<MainMenu>(MenuType::Main))
      if (ui::Button* play = home->GetplayBtnReff()) {
        play->interactable = true;
        play->SetEnabled(true);
      }
  }
  gm.midLevelScreenOn = false;
  engine::Time::SetTimeScale(1);
}

}  // namespace

void ScreenFlows::LevelCompleteOpened() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (Cannon* cannon = gm->_cannon.get()) cannon->canMove = false;
  if (Missiles* gun = gm->_missiles.get()) gun->touchDownOn = false;
  gm->starsCollectedThisLevel = 0;
  gm->midLevelScreenOn = true;
}

void ScreenFlows::ContinueFromLevelComplete() {
  EventHandler::InvokePauseAction(false);
  GameManager* gm = GameManager::Instance;
  // The remote switch sends the player home after a level, except during the first
  // tutorial levels.
  const bool tutorialException = RcPrefData::TutorialEnabled() && gm && gm->_currentLevel <= 3;
  if (gm && RcPrefData::GoToHomeAfterLevelComplete() && !tutorialException) {
    GoHomeAfterLevel(*gm);
    return;
  }
  if (gm) {
    if (gm->_bossLevelActive) {
      EventHandler::InvokeBossLevelStarted(true);
    } else {
      gm->SpawnMetorSpawner();
      if (MeteorSpawner* spawner = gm->GetMeteorSpawner()) spawner->StartSpawningMeteor(true);
      // With the go-home switch on, rocks wait for the first touch of the level, and the
      // tutorial levels that stay in play need the hint that takes that touch.
      if (RcPrefData::GoToHomeAfterLevelComplete())
        if (GameMenu* hud = Hud()) hud->EnableHandMovementPanel();
    }
    if (Missiles* gun = gm->_missiles.get()) gun->SetCanFire(true);
  }
  MenuController::CloseTop();
  ResumePlay();
}

void ScreenFlows::ContinueFromStageComplete() {
  engine::Time::SetTimeScale(1);
  EventHandler::InvokePauseAction(false);
  if (GameManager* gm = GameManager::Instance) {
    gm->_PlayerIsLiving = true;
    // The celebration is over before the next batch is built: its release stops at
    // once while the celebration still runs.
    gm->_bossDefeatedSequenceRunning = false;
    if (Missiles* gun = gm->_missiles.get()) gun->SetCanFire(true);
    gm->SpawnMetorSpawner();
    if (MeteorSpawner* spawner = gm->GetMeteorSpawner()) spawner->StartSpawningMeteor(true);
  }
  // The count is shared with the level-complete continue.
  MenuController* mc = MenuController::Instance();
  if (mc && InterstitialCounter::Advance(mc->adShownForLevelCompleteCount, RcPrefData::levelCompleteAdsFrequency()))
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
  MenuController::CloseTop();
  // The screen is gone: whoever held back during the win sequence (powerup buttons)
  // carries on, and the HUD shows the wave banner of a level start.
  EventHandler::InvokeBossDefeatSeqRunning(false);
  ResumePlay();
  // The next level starts on the first touch, as after the home screen.
  if (RcPrefData::GoToHomeAfterLevelComplete())
    if (GameMenu* hud = Hud()) hud->EnableHandMovementPanel();
}

void ScreenFlows::GiveUp() {
  engine::Time::SetTimeScale(1);
  if (engine::World* world = engine::World::Current()) world->LoadScene(world->activeSceneIndex());
}

void ScreenFlows::ResumeFromSettings() {
  if (engine::Time::timeScale() == 0) {
    engine::Time::SetTimeScale(1);
    EventHandler::InvokePauseAction(false);
  }
  MenuController::CloseTop();
}

void ScreenFlows::SkipTankUpgrade() {
  MenuController* mc = MenuController::Instance();
  if (!mc) return;
  auto* offer = mc->GetMenuAs<TankUpgradeMenu>(MenuType::UpgradeTank);
  const bool afterLoss = offer && offer->_TankUpgradeType == TankUpgradeType::gameOver;
  mc->SwitchMenu(afterLoss ? MenuType::Revive : MenuType::LevelComplete);
}

}  // namespace game
