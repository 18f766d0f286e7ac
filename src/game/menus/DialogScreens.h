#pragma once
// The small screens of the menus: settings from home (MenuType::Setting) and in play
// (Home), the three confirmations (Exit, Restart, ExitGameplay), the no-connection
// popup (NoInternet) and the not-enough-stars popup (NotEnoughStars).
//
// Object names are stable for automation. Settings from home: SettingsMusicSwitch,
// SettingsSoundSwitch, SettingsVibrateSwitch, SettingsPrivacyButton, SettingsShareButton,
// SettingsBackButton. In play the prefix is Pause, plus PauseLeftButton,
// PauseRightButton, PauseRestartButton and PauseHomeButton; PauseBackButton resumes.
// Confirmations: <MenuType name>YesButton and <MenuType name>NoButton. NoInternetButton,
// NoEnoughStarsNoThanksButton.
#include "game/menus/MenuType.h"

namespace engine {
class GameObject;
}

namespace game {

class Menu;

class DialogScreens {
 public:
  static Menu* BuildSettings(engine::GameObject& canvasRoot, MenuType type);
  static Menu* BuildConfirmation(engine::GameObject& canvasRoot, MenuType type);
  static Menu* BuildNoInternet(engine::GameObject& canvasRoot);
  static Menu* BuildNoEnoughStars(engine::GameObject& canvasRoot);
};

}  // namespace game
