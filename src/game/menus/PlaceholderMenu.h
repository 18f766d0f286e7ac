#pragma once
// A plain screen with a title and one button for the screens whose own content is
// built later: it keeps navigation and the back key working end to end. The button
// runs `closeAction`, which defaults to closing the screen (MenuController::CloseMenu).
#include <functional>
#include <string>

#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
}

namespace game {

class PlaceholderMenu : public Menu {
 public:
  std::string title;
  engine::Ref<ui::Button> _closeBtn;
  std::function<void()> closeAction;
  // Run when the screen opens (what the real screen does on opening), if set.
  std::function<void()> openAction;

  // What the button does (also what the bot presses).
  void ClosePressed();

  void OnEnable() override;
};

}  // namespace game
