#pragma once
// The free special-upgrade offer (MenuType::UpgradeTank). The session opens it instead
// of the revive or level-complete screen and records which flow opened it; its button
// gives tank 0 its next special level for free and goes on to the screen it stood in for.
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "game/progression/TankUpgradeType.h"

namespace ui {
class Button;
}

namespace game {

struct TankProperties;

class TankUpgradeMenu : public Menu {
 public:
  engine::Ref<ui::Button> _upgradeBtn;
  TankProperties* _tankItem = nullptr;  // tank 0's entry of the tank table
  TankUpgradeType _TankUpgradeType = TankUpgradeType::levelComplete;

  // The button. Works once per opening: a second press while the offer closes would
  // give another free level and open the next screen twice.
  void UpgradeTank();

  void OnEnable() override;

 private:
  void Continue();
};

}  // namespace game
