#pragma once
// Builds the home screen (MenuType::Main) under the menu canvas.
//
// Object names are stable for automation: PlayButton, HomeSettingsButton, the bottom bar's
// HomeBattlegroundsButton, HomeTanksButton, HomeButton, UpgradesButton, HomeShopButton,
// HomeDailyTaskButton beside it, and the upgrade rows' BULLETHomeUpgradeButton and
// BULLETDAMAGEHomeUpgradeButton.
namespace engine {
class GameObject;
}

namespace game {

class MainMenu;

class HomeScreen {
 public:
  static MainMenu* Build(engine::GameObject& canvasRoot);
};

}  // namespace game
