/*
 * Carries out the answer to a confirmation dialog. One class serves quitting, restarting and
 * leaving the run, and _type, set when the dialog is built, picks the action. Leaving is the long
 * path: the run is saved, the shared state is put back to rest, the scene reloads, and AfterReload
 * then finishes on the new scene's objects.
 */
#include "game/menus/ExitMenu.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/LevelLoader.h"
#include "platform/device/Device.h"
#include "ui/Button.h"

namespace game {

namespace {
void SetInteractable(const engine::Ref<ui::Button>& button, bool on) {
  if (ui::Button* b = button.get()) b->interactable = on;
}
}  // namespace

void ExitMenu::Awake() {
  Menu::Awake();
  engine::Ref<ExitMenu> self(this);
  OnButtonPressed(_yes.get(), [self] {
    if (self) self->YesBtnPressed();
  });
  OnButtonPressed(_no.get(), [self] {
    if (self) self->NoBtnPressed();
  });
  if (ui::Button* bg = _bg.get())
    OnButtonPressed(bg, [self] {
      if (self) self->NoBtnPressed();
    });
}

void ExitMenu::OnEnable() {
  // A press switches its own button off and the same dialog object is shown again later, so both
  // are turned back on at each opening.
  SetInteractable(_yes, true);
  SetInteractable(_no, true);
  FirebaseEventHandler::LogEvent("exit_menu", AnalyticParameter::coin_count, GameData::Stars());
}

void ExitMenu::YesBtnPressed() {
  // Switched off before acting, so a second tap while the dialog closes cannot restart or leave
  // twice.
  SetInteractable(_yes, false);
  switch (_type) {
    case MenuType::Exit:
      platform::Device::Quit();
      break;
    case MenuType::Restart:
      RestartLevel();
      MenuController::CloseTop();
      break;
    case MenuType::ExitGameplay:
      LeaveRun();
      break;
    default:
      break;
  }
}

void ExitMenu::NoBtnPressed() {
  SetInteractable(_no, false);
  if (_type == MenuType::ExitGameplay) ReturnToPause();
  else MenuController::CloseTop();
}

void ExitMenu::ReturnToPause() {
  MenuController* mc = MenuController::Instance();
  if (!mc) return;
  mc->SwitchMenu(MenuType::Home);
  if (Menu* exit = mc->GetMenu(MenuType::ExitGameplay)) exit->gameObject().SetActive(false);
}

// Level 1 from scratch: no saved run, no boss stage pending, the first level's rocks
// from a fresh spawner.
void ExitMenu::RestartLevel() {
  GameData::SetSavedState("");
  GameData::SetIsBossLevelActive(false);
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // Read before the flag is cleared: the event below goes out only if a boss stage was running,
  // and its listeners, such as GameMenu, already find the flag off.
  const bool bossStage = gm->_bossLevelActive;
  gm->_bossLevelActive = false;
  if (bossStage) EventHandler::InvokeBossLevelStarted(false);
  gm->SetGameVariables();
  gm->SpawnMetorSpawner();
  if (gm->_gameStarted)
    if (MeteorSpawner* spawner = gm->GetMeteorSpawner()) spawner->StartSpawningMeteor(true);
  // The HUD shows the first level and its empty bar.
  EventHandler::InvokeUpdateLevelScore();
}

void ExitMenu::LeaveRun() {
  GameManager* gm = GameManager::Instance;
  // Saves first, while the run is still as the player left it; the lines below start taking it
  // apart.
  if (gm) gm->SaveGame();
  // Pausing set the time scale to 0. It is global, so it would otherwise carry over into the
  // reloaded scene.
  engine::Time::SetTimeScale(1);
  if (gm) gm->_gameStarted = false;
  EventHandler::InvokeStartGameCalled(false);
  EventHandler::InvokePauseAction(false);
  EventHandler::InvokeBossLevelStarted(false);
  // Running tweens point at objects of the scene about to be replaced.
  engine::Tweens().KillAll();
  // The callback is static, so it does not depend on this dialog living through the reload.
  LevelLoader::ReloadLevelAsync(&ExitMenu::AfterReload);
}

void ExitMenu::AfterReload() {
  MenuController* mc = MenuController::Instance();
  // The fresh scene opens on home: closing and reopening it would start its animated
  // hide over the shown screen.
  if (mc && mc->GetCurrentMenu() != MenuType::Main) {
    mc->CloseMenu();
    mc->SwitchMenu(MenuType::Main);
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlayHomeScreenMusic();
  GameManager* gm = GameManager::Instance;
  // GameMenu::OnEnable clears this flag when the next run's HUD opens.
  if (gm) gm->startGameAfterExit = true;
  FirebaseEventHandler::Send(AnalyticsEvent::back_in_game, AnalyticParameter::score, gm ? gm->currentLevelScore : 0);
}

}  // namespace game
