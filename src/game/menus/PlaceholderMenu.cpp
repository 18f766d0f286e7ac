/*
 * Binds the close button before running the opening hook, and falls back to CloseTop when no
 * closeAction is set.
 */
#include "game/menus/PlaceholderMenu.h"

#include "game/menus/MenuController.h"
#include "ui/Button.h"

namespace game {

void PlaceholderMenu::OnEnable() {
  OnButtonPressed(_closeBtn.get(), [this] { ClosePressed(); });
  if (openAction) openAction();
}

void PlaceholderMenu::ClosePressed() {
  if (closeAction) {
    closeAction();
    return;
  }
  MenuController::CloseTop();
}

}  // namespace game
