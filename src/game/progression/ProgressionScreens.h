#pragma once
// The progression screens of the gameplay scene: the six upgrade rows (opened from the
// home screen's UPGRADES button), the upgrade popup and the free tank-upgrade offer.
//
// Object names are stable for automation: UpgradesButton, <TYPE>UpgradeButton and
// <TYPE>InfoButton (BULLETUpgradeButton ...), UpgradeInfoBuyButton,
// UpgradeInfoBackButton, TankUpgradeButton.
#include "game/menus/MenuType.h"

namespace engine {
class GameObject;
}

namespace game {

class Menu;
class UpgradeInfo;
class TankUpgradeMenu;

class ProgressionScreens {
 public:
  static void RegisterFactories();
  static UpgradeInfo* BuildUpgradeInfo(engine::GameObject& canvasRoot);
  static Menu* BuildUpgrades(engine::GameObject& canvasRoot);
  // The six stat rows under `parent`, the first `top` below its top edge, for the screen
  // `host` (the upgrades screen, the shop's UPGRADE page); `info` is the info popup.
  static void BuildUpgradeRows(engine::GameObject& parent, float top, MenuType host, UpgradeInfo* info);
  static TankUpgradeMenu* BuildTankUpgrade(engine::GameObject& canvasRoot);
};

}  // namespace game
