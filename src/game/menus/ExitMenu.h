#pragma once
// The confirmation dialog, registered three times: quitting the game (MenuType::Exit),
// restarting the level (Restart) and leaving the run for home (ExitGameplay). Yes and
// No act by the dialog's type; the optional background answers No.
#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
}

namespace game {

class ExitMenu : public Menu {
 public:
  engine::Ref<ui::Button> _yes, _no, _bg;

  void Awake() override;
  void OnEnable() override;

  void YesBtnPressed();
  void NoBtnPressed();
  // Back to the pause screen, this dialog hidden at once (No and the back key on the
  // leave-the-run dialog).
  static void ReturnToPause();

 private:
  static void RestartLevel();
  static void LeaveRun();
  static void AfterReload();
};

}  // namespace game
