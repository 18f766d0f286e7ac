/*
 * Picks the children to lay out, hands them to the subclass's Arrange and uses a hash of the
 * inputs to tell when that must happen again. Rebuild stores the hash and RebuildIfDirty compares
 * a fresh one with it. Both paths refill scratch_, so its contents do not outlast a Signature
 * call.
 */
#include "ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "ui/LayoutUtility.h"
#include "ui/RectTransform.h"

namespace ui {

void LayoutGroup::Hash::Add(const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 1099511628211ull;
  }
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  const engine::GameObject& go = gameObject();
  for (size_t i = 0; i < go.childCount(); ++i) {
    RectTransform* rt = go.GetChild(i)->GetComponent<RectTransform>();
    if (rt && LayoutUtility::Participates(*rt)) out.push_back(rt);
  }
}

void LayoutGroup::SetChild(RectTransform& child, float x, float y, float w, float h) {
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, w);
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, h);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int i = static_cast<int>(childAlignment);
  // The value counts row by row in threes: 5 is column 2, row 1, giving 1 across and 0.5 down.
  return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}

uint64_t LayoutGroup::Signature() {
  Hash h;
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  const engine::Rect r = self ? self->rect() : engine::Rect{};
  h.Add(r.w);
  h.Add(r.h);
  h.Add(&padding, sizeof padding);
  h.Add(static_cast<float>(childAlignment));
  HashSettings(h);
  CollectChildren(scratch_);
  for (RectTransform* c : scratch_) {
    // Hashes the pointer itself, so reordering or replacing children counts as a change even when
    // their sizes match.
    h.Add(&c, sizeof c);
    h.Add(&c->pivot, sizeof c->pivot);
    h.Add(LayoutUtility::GetPreferredSize(*c, 0));
    h.Add(LayoutUtility::GetPreferredSize(*c, 1));
  }
  return h.h;
}

void LayoutGroup::Rebuild() {
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  CollectChildren(scratch_);
  Arrange(*self, scratch_);
  // Taken after Arrange because resizing a child can change its preferred size, such as a text's
  // height at a new width; an earlier hash could look stale at the next check.
  signature_ = Signature();
  built_ = true;
}

bool LayoutGroup::RebuildIfDirty() {
  if (!NeedsRebuild()) return false;
  Rebuild();
  return true;
}

}  // namespace ui
