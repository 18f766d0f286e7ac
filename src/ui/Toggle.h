#pragma once
// An on/off switch: a click flips it; `graphic` (the checkmark) is shown while on.
#include "engine/Object.h"
#include "ui/Selectable.h"
#include "ui/UIEvent.h"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  engine::Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
