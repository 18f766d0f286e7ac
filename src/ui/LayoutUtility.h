#pragma once
// Preferred sizes of UI elements, as layout groups and size fitters see them:
// a LayoutElement's wish, else a layout group's content size, else a text's natural
// size, else nothing (0; give plain children a LayoutElement when a group sizes them).
#include "ui/RectTransform.h"

namespace ui {

class LayoutUtility {
 public:
  static float GetPreferredSize(const RectTransform& rt, int axis);
  static float GetMinSize(const RectTransform& rt, int axis);
  // Whether a child takes part in its parent's layout.
  static bool Participates(const RectTransform& rt);
};

}  // namespace ui
