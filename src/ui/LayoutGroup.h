#pragma once
// Base of the layout groups: arranges the participating children (active, not
// ignoring layout) inside the element's rectangle less the padding. Children are
// anchored to the top-left corner and placed from there.
//
// A group rebuilds when its inputs change (its size, its settings, its children and
// their preferred sizes), checked on every canvas refresh; between rebuilds a child
// may be moved freely (tweens). LayoutRebuilder::ForceRebuildLayoutImmediate rebuilds
// at once.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "render/TextStyle.h"

namespace ui {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public engine::Behaviour {
 public:
  RectOffset padding;
  render::TextAnchor childAlignment = render::TextAnchor::UpperLeft;

  // The size the group needs for its children on one axis (0: width, 1: height).
  virtual float PreferredSize(int axis) const = 0;
  void Rebuild();
  // Rebuilds only when the inputs changed since the last build; returns whether it did.
  bool RebuildIfDirty();
  // Whether RebuildIfDirty would rebuild now.
  bool NeedsRebuild() { return !built_ || Signature() != signature_; }

 protected:
  struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n);
    void Add(float v) { Add(&v, sizeof v); }
    void Add(bool v) { Add(v ? 1.0f : 0.0f); }
  };
  virtual void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) = 0;
  virtual void HashSettings(Hash& h) const = 0;
  // Participating children in hierarchy order.
  void CollectChildren(std::vector<RectTransform*>& out) const;
  // Places a child: x, y from the parent's top-left corner inward (y downwards).
  static void SetChild(RectTransform& child, float x, float y, float w, float h);
  // 0, 0.5 or 1 for the alignment on that axis (vertically: upper 0, lower 1).
  float AlignmentOnAxis(int axis) const;

 private:
  uint64_t Signature();
  std::vector<RectTransform*> scratch_;
  uint64_t signature_ = 0;
  bool built_ = false;
};

}  // namespace ui
