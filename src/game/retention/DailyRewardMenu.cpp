/*
 * Installs a back action that tests its reference to the screen first, so a call after the screen
 * is gone does nothing, and closes one layer per press.
 */
#include "game/retention/DailyRewardMenu.h"

#include "engine/GameObject.h"
#include "game/menus/MenuController.h"
#include "ui/RectTransform.h"

namespace game {

void DailyRewardMenu::Awake() {
  Menu::Awake();
  engine::Ref<DailyRewardMenu> self(this);
  backAction = [self] {
    if (self) self->Back();
  };
}

void DailyRewardMenu::Back() {
  if (ui::RectTransform* popup = daiyRewardPopup.get(); popup && popup->gameObject().activeSelf()) {
    popup->gameObject().SetActive(false);
    return;
  }
  MenuController::CloseTop();
}

}  // namespace game
