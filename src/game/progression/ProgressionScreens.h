#pragma once
// The progression screens of the gameplay scene: the six upgrade rows (on the shop's
// UPGRADE page), the upgrade popup, the level-complete screen with its upgrade buttons
// and the free tank-upgrade offer.
//
// Object names are stable for automation: <TYPE>UpgradeButton and <TYPE>InfoButton
// (BULLETUpgradeButton ...), <TYPE>LevelCompleteUpgradeButton, UpgradeInfoBuyButton,
// UpgradeInfoBackButton, TankUpgradeButton.
#include "game/menus/MenuType.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelCompleteAnim;
class UpgradeInfo;
class TankUpgradeMenu;

class ProgressionScreens {
 public:
  // After OutcomeScreens::RegisterFactories: the level-complete screen it builds gets
  // the upgrade buttons here.
  static void RegisterFactories();
  static UpgradeInfo* BuildUpgradeInfo(engine::GameObject& canvasRoot);
  static LevelCompleteAnim* BuildLevelComplete(engine::GameObject& canvasRoot);
  // The six stat rows under `parent`, the first `top` below its top edge, for the screen
  // `host` (the shop's UPGRADE page); `info` is the info popup (null: the scene's).
  static void BuildUpgradeRows(engine::GameObject& parent, float top, MenuType host, UpgradeInfo* info);
  static TankUpgradeMenu* BuildTankUpgrade(engine::GameObject& canvasRoot);
};

}  // namespace game
