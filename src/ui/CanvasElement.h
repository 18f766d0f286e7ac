#pragma once
// One active UI element of a canvas as its last layout left it: the components the
// per-frame passes need, its place in the tree and its layout-derived geometry, plus
// the layout inputs it was built from, so the canvas can tell whether it is current
// without laying out again.
#include <cstddef>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask2D;
class RectTransform;
class Selectable;
class Text;

struct CanvasElement {
  static constexpr size_t kNoParent = static_cast<size_t>(-1);

  engine::GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  const Graphic* graphic = nullptr;
  const CanvasGroup* group = nullptr;
  const RectMask2D* mask = nullptr;
  Selectable* selectable = nullptr;
  LayoutGroup* layout = nullptr;
  const Text* text = nullptr;
  size_t parent = kNoParent;  // index of the parent element
  size_t end = 0;             // one past the last element of this subtree
  engine::Affine2 local;      // own space to the parent's space
  engine::Affine2 toScreen;   // own space to screen pixels
  engine::Rect bounds{};      // own rectangle

  // The inputs the geometry came from: those of the layout, and the Transform's pose
  // (rotation and scale), which moves only the element's own subtree.
  struct Inputs {
    engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    size_t textHash = 0;
    int fontSize = 0;
    bool operator==(const Inputs&) const = default;
  } inputs;
  struct Pose {
    engine::Vec2 scale;
    float rotation = 0;
    bool operator==(const Pose&) const = default;
  } pose;
  bool reposed = false;  // scratch of Canvas::Repose
};

}  // namespace ui
