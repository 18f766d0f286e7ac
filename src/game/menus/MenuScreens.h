#pragma once
// Builds the screens of the gameplay scene on one canvas and the MenuController that
// owns them: the HUD (MenuType::Gameplay), the home screen (MenuType::Main) and, for
// every other screen type the game opens, a factory's screen, by default a stand-in
// with a title and one button (PlaceholderMenu). Screens built elsewhere replace a
// stand-in with SetFactory before the scene is built.
//
// Object names are stable for automation: PlayButton, SettingsButton, UpgradeButton,
// TouchArea, CloseButton_<MenuType name>.
#include <functional>
#include <string>

#include "game/menus/MenuType.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class Menu;
class MenuController;

class MenuScreens {
 public:
  // Builds the screen under `canvasRoot` (a full-screen element) and returns its Menu
  // with _type set; inactive screens are fine (the controller hides them anyway).
  using Factory = std::function<Menu*(engine::GameObject& canvasRoot)>;
  static void SetFactory(MenuType type, Factory factory);
  // Every screen back to its stand-in (a fresh process starts so).
  static void ClearFactories();

  // The whole menu layer; the controller is created last inside one assembly so every
  // screen exists when it registers them. Call inside the scene builder.
  static MenuController* Build(engine::World& world);

  // A screen's root: "<MenuType name>Screen", filling `canvasRoot`.
  static engine::GameObject& ScreenRoot(engine::GameObject& canvasRoot, MenuType type);

  // The button name of a stand-in screen ("CloseButton_LevelComplete").
  static std::string CloseButtonName(MenuType type);
};

}  // namespace game
