#include "game/menus/MainMenu.h"

#include <exception>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "game/session/SetBgLocationOnGameStart.h"
#include "game/tank/Cannon.h"
#include "game/session/GameManager.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

void MainMenu::Awake() {
  Menu::Awake();
  OnButtonPressed(_playBtn.get(), [this] { StartGame(); });
}

void MainMenu::OnEnable() {
  if (ui::Button* play = _playBtn.get()) play->interactable = true;
  if (GameManager::Instance)
    if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MainMenuOpen();
}

void MainMenu::StartGame() { GameStartAction(); }

// A second press during the start (or once a run is going) starts nothing.
void MainMenu::GameStartAction() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->_gameStarted) return;
  ui::Button* play = _playBtn.get();
  if (play && !play->interactable) return;
  try {
    if (play) play->interactable = false;
    if (MenuController* mc = MenuController::Instance()) mc->backBtnDisabled = true;
    if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MoveToSecondPosition();
    GameData::SetGamePlayed(engine::SaturatingAdd(GameData::GamePlayed(), 1));
    // A boss stage left pending when the level-complete screen sent the player home
    // resumes with this run.
    if (RcPrefData::GoToHomeAfterLevelComplete()) {
      gm->_bossLevelActive = GameData::IsBossLevelActive();
      if (gm->_bossLevelActive) EventHandler::InvokeBossLevelStarted(true);
    }
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("MainMenu.GameStartAction", e);
  }
  if (MeteorSpawner* spawner = MeteorSpawner::Instance)
    if (Cannon* cannon = spawner->_cannon.get()) cannon->gameObject().SetActive(true);
  gm->StartGame();
  if (MenuController* mc = MenuController::Instance()) mc->SwitchMenu(MenuType::Gameplay);
}

void MainMenu::ScaleInFireRate() {
  ui::RectTransform* button = _fireRateUpgrade.get();
  if (!button || button->gameObject().activeSelf()) return;
  button->gameObject().SetActive(true);
  button->transform().SetLocalScale({0, 0});
  engine::Tweens().DOScale(button->transform(), 1.1f, 1).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void MainMenu::DisableParticalsOnMenuChange() {
  if (ui::RectTransform* particles = _particalOfFreeGift.get()) particles->gameObject().SetActive(false);
}

}  // namespace game
