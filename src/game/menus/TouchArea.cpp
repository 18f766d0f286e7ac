/*
 * Forwards pointer down and up to the menu in hud; with no live menu the event is dropped.
 */
#include "game/menus/TouchArea.h"

#include "game/menus/GameMenu.h"

namespace game {

void TouchArea::OnPointerDown(ui::PointerEventData& /*e*/) {
  if (GameMenu* menu = hud.get()) menu->TouchAreaPressed();
}

void TouchArea::OnPointerUp(ui::PointerEventData& /*e*/) {
  if (GameMenu* menu = hud.get()) menu->TouchAreaUnpressed();
}

}  // namespace game
