#pragma once
// The rectangle of a UI element inside its parent's rectangle, with the classic
// anchor model: anchorMin/anchorMax are fractions of the parent rectangle, the pivot a
// fraction of this one; anchoredPosition is the pivot's offset from the anchor
// reference point and sizeDelta the size beyond the anchors' span.
//
// Rotation and scale come from the object's Transform (so scale and rotate tweens work
// unchanged). Positions are derived, never cached: Canvas::Refresh writes the derived
// local position into the Transform each frame so transform().position() reads screen
// pixels, and a move made through the Transform is taken over into anchoredPosition.
//
// Screen space: pixels, origin bottom-left, y up (render/Screen.h).
#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class Canvas;

class RectTransform : public engine::Component {
 public:
  using Vec2 = engine::Vec2;
  using Rect = engine::Rect;
  using Affine2 = engine::Affine2;

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Shorthands for the usual set-ups.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  // Fills the parent, inset by the given margins (left, bottom) and (right, top).
  void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});
  // Offsets of the rectangle's corners from their anchors.
  Vec2 offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }
  Vec2 offsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Keeps the anchors, makes the rectangle `size` long on that axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge; `inset` from that edge, `size` along the axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;  // the parent's rectangle, if the parent is a UI element
  // The root canvas this element belongs to, or null outside any canvas.
  Canvas* rootCanvas() const;

  // The rectangle in its own space (pivot at the origin).
  Rect rect() const;
  // The pivot's position in the parent's space, from the anchors.
  Vec2 LayoutLocalPosition() const;
  // Own space to screen pixels (layout position, the Transform's rotation and scale).
  Affine2 LocalToScreen() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  void GetScreenCorners(Vec2 (&out)[4]) const;
  Rect ScreenRect() const;  // axis-aligned bounds of the corners
  Vec2 ScreenCenter() const { return LocalToScreen().Apply(rect().Center()); }
  // False when the element's space is degenerate (scale 0).
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The same computations from known parent values, for tree walks.
  Rect ComputeRect(Vec2 parentSize) const;
  Vec2 ComputeLocalPosition(const Rect& parentRect) const;
  Affine2 LocalMatrix(Vec2 localPosition) const;

 private:
  friend class Canvas;
  Vec2 ParentSize() const;
  // Canvas::Refresh: adopt a move made through the Transform, then write the derived
  // position back.
  void AdoptTransformMove();
  void WriteTransform(Vec2 localPosition);
  Vec2 written_{};
  bool hasWritten_ = false;
};

}  // namespace ui
