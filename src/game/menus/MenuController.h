#pragma once
// Owns every screen of the gameplay scene: registers them at creation, keeps the stack
// of open screens (top = current), hands out any registered screen by type, decides the
// banner after every change and runs the back action the current screen declares.
#include <array>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuType.h"
#include "game/session/Singleton.h"

namespace ui {
class Canvas;
}

namespace game {

class TutorialPanel;

class MenuController : public Singleton<MenuController> {
 public:
  // Every screen of the scene, registered in this order at creation.
  std::vector<engine::Ref<Menu>> _menus;
  engine::Ref<engine::GameObject> _adLoading;
  engine::Ref<TutorialPanel> _tutorialPanel;
  // MenuType value -> registered screen (null: not registered).
  std::array<engine::Ref<Menu>, kMenuTypeCount> _menuTable{};
  std::vector<engine::Ref<Menu>> _menuStack;
  MenuType _currentMenu = MenuType::None;
  engine::Ref<ui::Canvas> _canvas;
  bool GameJustStarted = true;
  bool backBtnDisabled = false;
  // Give-ups of the old revive design since its last interstitial. Every give-up
  // reloads the scene and with it this controller, so the count is kept for the process.
  static inline int retryAdCount = 0;
  int lastAdShowsBeforeRetrys = 0;
  float lastLevelProgress = 0;
  int adShownForLevelCompleteCount = 0;

  void OpenMenu(MenuType type);
  void CloseMenu();
  void SwitchMenu(MenuType type);
  // CloseMenu on the live controller; nothing without one.
  static void CloseTop();
  // The registered screen, or null. Works whether or not the screen is open.
  Menu* GetMenu(MenuType type) const;
  // The screen's script of type T, or null when unregistered or of another class.
  template <class T>
  T* GetMenuAs(MenuType type) const {
    return dynamic_cast<T*>(GetMenu(type));
  }
  MenuType GetCurrentMenu() const { return _currentMenu; }
  MenuType Type() const { return _currentMenu; }
  TutorialPanel* GetTutorialPanel() const;
  // Number of open screens (the stack's depth).
  int StackDepth() const { return static_cast<int>(_menuStack.size()); }

  // Runs the back action the screen of `type` declares (Menu::backAction), if any.
  void RunBackAction(MenuType type);

  // The screen types the game opens or fetches; each must be registered. Missing ones
  // are logged as errors at creation and returned here.
  static const std::vector<MenuType>& RequiredMenus();
  std::vector<MenuType> MissingMenus() const;

  void Awake() override;
  void Update() override;

 private:
  void RegisterAllMenus();
  void RegisterMenu(Menu* menu);
  bool MenuExist(MenuType type) const;
  void DisableHomeMenuParticals();
  engine::Coroutine ManageBanner();
  void GetMobileInput();
  void CheckRequiredMenus() const;
};

}  // namespace game
