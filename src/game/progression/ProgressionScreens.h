#pragma once
// The progression screens of the gameplay scene: the upgrade popup and the free
// tank-upgrade offer.
//
// Object names are stable for automation: UpgradeInfoBuyButton, UpgradeInfoBackButton,
// TankUpgradeButton.
namespace engine {
class GameObject;
}

namespace game {

class UpgradeInfo;
class TankUpgradeMenu;

class ProgressionScreens {
 public:
  static void RegisterFactories();
  static UpgradeInfo* BuildUpgradeInfo(engine::GameObject& canvasRoot);
  static TankUpgradeMenu* BuildTankUpgrade(engine::GameObject& canvasRoot);
};

}  // namespace game
