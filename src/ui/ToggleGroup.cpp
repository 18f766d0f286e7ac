/*
 * Holds references to the registered toggles and switches the others off when one reports itself
 * on.
 */
#include "ui/ToggleGroup.h"

#include <algorithm>

#include "ui/Toggle.h"

namespace ui {

void ToggleGroup::RegisterToggle(Toggle& t) {
  // Drops references to destroyed toggles before the duplicate check.
  std::erase_if(toggles_, [](const engine::Ref<Toggle>& r) { return !r; });
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  std::erase_if(toggles_, [&](const engine::Ref<Toggle>& r) { return !r || r == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
  // SetIsOn runs listeners that may register or unregister toggles, so the loop uses an index and
  // rereads the size.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* t = toggles_[i].get();
    if (t && t != &on && t->isOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const engine::Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
  const bool keep = allowSwitchOff;
  // Listeners run by the loop see switching off as allowed; the old setting returns afterwards.
  allowSwitchOff = true;
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (Toggle* t = toggles_[i].get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace ui
