#pragma once
// Makes its toggles mutually exclusive: turning one on turns the others off; with
// allowSwitchOff false the one that is on cannot be turned off by a click.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {

class Toggle;

class ToggleGroup : public engine::Behaviour {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  // Turns every other registered toggle off.
  void NotifyToggleOn(Toggle& on);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

 private:
  std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
