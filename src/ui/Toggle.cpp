/*
 * Stores the on state, shows it through the alpha of the graphic, and tells the group and then the
 * listeners about a change.
 */
#include "ui/Toggle.h"

#include "ui/Graphic.h"
#include "ui/ToggleGroup.h"

namespace ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  if (isOn_ == on) {
    // Setting the same value still refreshes the graphic but notifies nobody, which also stops a
    // listener that sets it again from looping.
    UpdateGraphic();
    return;
  }
  isOn_ = on;
  UpdateGraphic();
  // isOn_ is already set here, and the others are switched off before this toggle's own listeners
  // run.
  if (on && g) g->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
  if (Graphic* gr = graphic.get()) {
    engine::Color c = gr->rendererColor();
    c.a = isOn_ ? 1.0f : 0.0f;
    gr->SetRendererColor(c);
  }
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = g;
  if (g) {
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;  // a group that must keep one on
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace ui
