/*
 * Passes a click on to onClick unless the button is inactive, disabled or not interactable.
 */
#include "ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace ui
