#pragma once
// A button: onClick fires when a press that started on it is released over it, and
// only while it is interactable.
#include "ui/Selectable.h"
#include "ui/UIEvent.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace ui
