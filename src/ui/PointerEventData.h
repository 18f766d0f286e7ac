#pragma once
// What the event system knows about one pointer (a finger or the mouse) while it is
// tracked. Positions are screen pixels, origin bottom-left, y up.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ui {

struct PointerEventData {
  int pointerId = 0;
  engine::Vec2 position{};
  engine::Vec2 delta{};          // since the previous event of this pointer
  engine::Vec2 pressPosition{};
  engine::Ref<engine::GameObject> pointerCurrentRaycast;  // topmost element under the pointer
  engine::Ref<engine::GameObject> pointerEnter;           // element the pointer is over
  engine::Ref<engine::GameObject> pointerPress;           // element that took the press
  engine::Ref<engine::GameObject> rawPointerPress;        // element hit at the press
  engine::Ref<engine::GameObject> pointerDrag;            // element that takes the drag
  bool pressed = false;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
};

}  // namespace ui
