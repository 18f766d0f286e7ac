/*
 * Passes the rocks' calls on to the gameplay HUD or the menu controller, looking them up afresh on
 * each call and keeping no pointer. With no controller, updates are dropped and GameJustStarted
 * reads false.
 */
#include "game/scene/SceneMeteorHud.h"

#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuType.h"

namespace game {

namespace {
GameMenu* Hud() {
  MenuController* mc = MenuController::Instance();
  return mc ? mc->GetMenuAs<GameMenu>(MenuType::Gameplay) : nullptr;
}
}  // namespace

void SceneMeteorHud::UpdateStars(int balance) {
  if (GameMenu* hud = Hud()) hud->UpdateStars(balance);
}

void SceneMeteorHud::CheckForWaveCompletePanel(bool levelStartCalled) {
  if (GameMenu* hud = Hud()) hud->CheckForWaveCompletePanel(levelStartCalled);
}

// Without a HUD the base class's location is used, so the caller still gets a position.
engine::Vec2 SceneMeteorHud::GetStarLocation() {
  GameMenu* hud = Hud();
  return hud ? hud->GetStarLocation() : MeteorHud::GetStarLocation();
}

bool SceneMeteorHud::GameJustStarted() {
  MenuController* mc = MenuController::Instance();
  return mc && mc->GameJustStarted;
}

void SceneMeteorHud::ClearGameJustStarted() {
  if (MenuController* mc = MenuController::Instance()) mc->GameJustStarted = false;
}

}  // namespace game
