#pragma once
// Pointer events of a plain element as bindable events, for controls that are not
// widgets (the game's touch area binds its pointer down and up here).
#include "ui/EventInterfaces.h"
#include "ui/UIEvent.h"
#include "engine/Behaviour.h"

namespace ui {

class EventTrigger : public engine::Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  UIEvent<PointerEventData&> pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;

  void OnPointerDown(PointerEventData& e) override { pointerDown.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { pointerUp.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { pointerClick.Invoke(e); }
  void OnBeginDrag(PointerEventData& e) override { beginDrag.Invoke(e); }
  void OnDrag(PointerEventData& e) override { drag.Invoke(e); }
  void OnEndDrag(PointerEventData& e) override { endDrag.Invoke(e); }
};

}  // namespace ui
