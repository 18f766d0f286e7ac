/*
 * Gives the first tank one special level, then closes the offer and opens the screen that follows.
 * OnEnable prepares each opening by finding the tank and enabling the button again, which
 * UpgradeTank disables on its first press.
 */
#include "game/progression/TankUpgradeMenu.h"

#include <algorithm>

#include "game/menus/MenuController.h"
#include "game/progression/SpecialUpgradeReport.h"
#include "game/progression/TankDataScriptable.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/SessionLinks.h"
#include "ui/Button.h"

namespace game {

void TankUpgradeMenu::OnEnable() {
  auto& tanks = TankDataScriptable::Shared()->Tanks;
  // Points into the shared table, so it is fetched anew on each opening. With an empty table the
  // button gives nothing but still moves on.
  _tankItem = tanks.empty() ? nullptr : &tanks[0];
  if (ui::Button* b = _upgradeBtn.get()) {
    b->interactable = true;
    OnButtonPressed(b, [this] { UpgradeTank(); });
  }
}

void TankUpgradeMenu::UpgradeTank() {
  ui::Button* b = _upgradeBtn.get();
  if (b && !b->interactable) return;
  if (b) b->interactable = false;
  if (TankProperties* tank = _tankItem) {
    // From the store (tank 0's run-time copy may be stale when another tank is equipped).
    const int32_t next = std::min(GameData::TankUpgradeLevel(tank->name, 0) + 1, GameData::kMaxTankUpgradeLevel);
    // A stored level of 1 becomes 2, and one at the maximum is written back unchanged. The table
    // row and the store are set together so they agree.
    tank->UpgradeLevel = next;
    GameData::SetTankUpgradeLevel(tank->name, 0, next);
    SpecialUpgradeReport::Send(next);
  }
  Continue();
}

void TankUpgradeMenu::Continue() {
  // CloseTop takes no menu argument, so it has to run while this offer is still on top, before the
  // next screen opens.
  MenuController::CloseTop();
  if (_TankUpgradeType == TankUpgradeType::gameOver) {
    if (GameManager* gm = GameManager::Instance) gm->OpenReviveScreen();
  } else {
    SessionLinks::Get().OpenScreen(SessionScreen::LevelComplete);
  }
}

}  // namespace game
