#pragma once
// The progression screens of the gameplay scene: the six upgrade rows (opened from the
// home screen's UPGRADES button), the upgrade popup and the free tank-upgrade offer.
//
// Object names are stable for automation: UpgradesButton, <TYPE>UpgradeButton and
// <TYPE>InfoButton (BULLETUpgradeButton ...), UpgradeInfoBuyButton,
// UpgradeInfoBackButton, TankUpgradeButton.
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
  static TankUpgradeMenu* BuildTankUpgrade(engine::GameObject& canvasRoot);
};

}  // namespace game
