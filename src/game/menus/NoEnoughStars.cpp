/*
 * Refreshes the balance line from GameData whenever the popup is enabled, and closes the top menu
 * when the player declines.
 */
#include "game/menus/NoEnoughStars.h"

#include "engine/Format.h"
#include "game/menus/MenuController.h"
#include "game/session/GameData.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

void NoEnoughStars::Awake() {
  Menu::Awake();
  // The callbacks test this reference at press time, so a press does nothing once the popup is
  // gone.
  engine::Ref<NoEnoughStars> self(this);
  OnButtonPressed(_noThanks.get(), [self] {
    if (self) self->NothanksBtnPressed();
  });
  OnButtonPressed(_watchVideo.get(), [self] {
    if (self) self->WatchVideoBtnPressed();
  });
}

void NoEnoughStars::OnEnable() {
  if (ui::Text* text = _avilableDiamondTxt.get()) text->text = engine::Format("You Have {0} Stars", GameData::Stars());
}

void NoEnoughStars::WatchVideoBtnPressed() {}

void NoEnoughStars::NothanksBtnPressed() { MenuController::CloseTop(); }

}  // namespace game
