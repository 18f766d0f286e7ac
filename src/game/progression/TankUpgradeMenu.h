#pragma once
// The special tank-upgrade offer screen (MenuType::UpgradeTank). The session opens it
// instead of the revive or level-complete screen and records which flow opened it;
// the offer's content and buttons are built with the special upgrade.
#include "game/menus/Menu.h"
#include "game/progression/TankUpgradeType.h"

namespace game {

class TankUpgradeMenu : public Menu {
 public:
  TankUpgradeType _TankUpgradeType = TankUpgradeType::levelComplete;
};

}  // namespace game
