/*
 * Restores the player first and only then closes the screen and lets time run, so listeners of the
 * closing events already find a living player.
 */
#include "game/outcome/ReviveSteps.h"

#include "engine/Time.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/session/EventHandler.h"
#include "game/session/GameManager.h"
#include "platform/journal/Journal.h"

namespace game {

void ReviveSteps::Run(bool announceRevive) {
  GameManager* gm = GameManager::Instance;
  platform::Journal::Write("revive", {{"level", gm ? gm->_currentLevel : 0}});
  // Without a manager only its own steps are skipped; the menu still closes and the time scale
  // still returns to 1.
  if (gm) {
    if (GameMenu* hud = gm->_gameMenu.get()) hud->ChangeMenuAlpha(1);
    gm->ResetCannonHealth();
    gm->ReviveWithShield();
    gm->_PlayerIsLiving = true;
  }
  MenuController::CloseTop();
  engine::Time::SetTimeScale(1);
  EventHandler::InvokePauseAction(false);
  if (announceRevive) EventHandler::InvokeRevivePerformed();
  if (gm && gm->_bossLevelActive) EventHandler::InvokeBossLevelStarted(true);
}

}  // namespace game
