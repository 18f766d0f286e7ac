/*
 * Derives an element's rectangle and its place on screen from anchors, pivot and offsets by
 * walking up the parents. rect and LocalToScreen recurse until a root canvas supplies its own
 * values or no parent rectangle is left, in which case the parent size counts as zero. The setters
 * work the other way, turning a wanted edge, inset or size into sizeDelta and anchoredPosition.
 */
#include "ui/RectTransform.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectMath.h"

namespace ui {

using engine::Affine2;
using engine::Rect;
using engine::Vec2;

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsetMin(insetMin);
  // Offsets grow to the right and upwards, so an inset from the upper corner has to be negated.
  SetOffsetMax(-insetMax);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  sizeDelta -= d;
  // The shift keeps the opposite corner still. With pivot 0.5, size 100 and position 0, moving the
  // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset stays 50.
  anchoredPosition += Vec2::Scale(d, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += Vec2::Scale(d, pivot);
}

// The anchors' span already provides part of the length: in a parent 400 wide with anchors 0 and
// 1, a size of 300 needs a sizeDelta of -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vec2 parentSize = ParentSize();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin.x = anchorMax.x = anchor;
    sizeDelta.x = size;
    // The position is that of the pivot, not the edge. For the right edge with inset 10, size 40
    // and pivot 0.5 it is -10 - 20 = -30, which puts the element's right side at -10.
    anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
  } else {
    anchorMin.y = anchorMax.y = anchor;
    sizeDelta.y = size;
    anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
  }
}

RectTransform* RectTransform::parentRect() const {
  engine::GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // The walk does not stop at the first canvas, so with nested canvases the outermost one is
  // returned.
  for (engine::GameObject* o = &gameObject(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

Rect RectTransform::ComputeRect(Vec2 parentSize) const {
  Vec2 size = Vec2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ComputeLocalPosition(const Rect& p) const {
  // With split anchors the reference point lies between them at the pivot's fraction: anchors 0.2
  // and 0.6 with pivot 0.5 give 0.4 of the parent's size.
  Vec2 ref = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
  return {p.x + p.w * ref.x + anchoredPosition.x, p.y + p.h * ref.y + anchoredPosition.y};
}

Affine2 RectTransform::LocalMatrix(Vec2 localPosition) const {
  const engine::Transform& t = gameObject().transform();
  return Affine2::TRS(localPosition, t.localRotation(), t.localScale());
}

Rect RectTransform::rect() const {
  // A root canvas ignores its own anchors and sizeDelta here, which also ends the recursion
  // through ParentSize.
  if (const Canvas* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->rootRect();
  return ComputeRect(ParentSize());
}

// The parent's rectangle once: asking it for its width and its height separately
// walks the chain of parents twice per level, 2^depth rectangles for a deep element.
Vec2 RectTransform::ParentSize() const {
  const RectTransform* p = parentRect();
  if (!p) return {};
  const Rect r = p->rect();
  return {r.w, r.h};
}

Vec2 RectTransform::LayoutLocalPosition() const {
  RectTransform* p = parentRect();
  return p ? ComputeLocalPosition(p->rect()) : anchoredPosition;
}

Affine2 RectTransform::LocalToScreen() const {
  if (const Canvas* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->rootMatrix();
  RectTransform* p = parentRect();
  Affine2 local = LocalMatrix(LayoutLocalPosition());
  return p ? p->LocalToScreen() * local : local;
}

void RectTransform::GetScreenCorners(Vec2 (&out)[4]) const {
  Affine2 m = LocalToScreen();
  Rect r = rect();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

Rect RectTransform::ScreenRect() const { return TransformedBounds(LocalToScreen(), rect()); }

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  Affine2 m = LocalToScreen();
  // A determinant near zero means the matrix cannot be inverted; local is then left as it was.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::AdoptTransformMove() {
  Vec2 now = gameObject().transform().localPosition();
  // Only the difference from the last written position is a foreign move: written 100, now 130,
  // adds 30. This must run before WriteTransform, which would overwrite the move. Nothing is
  // adopted before the first write.
  if (hasWritten_ && !(now == written_)) anchoredPosition += now - written_;
}

void RectTransform::WriteTransform(Vec2 localPosition) {
  gameObject().transform().SetLocalPosition(localPosition);
  written_ = localPosition;
  hasWritten_ = true;
}

}  // namespace ui
