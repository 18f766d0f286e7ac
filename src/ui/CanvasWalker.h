#pragma once
// The one pass over a canvas that drawing and hit testing share, so both see the same
// geometry, group state and clipping. It runs over the element list the canvas built
// at its last layout (hierarchy order, later siblings on top) and derives the state
// that may change without a layout. For every active element:
//   toScreen      own space to screen pixels (the layout position)
//   drawToScreen  the same with the pressed offsets of buttons above (drawing only)
//   group         combined canvas groups
//   clip          the screen rectangle that clips this element (RectMask2D above it)
#include <vector>

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasElement.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask2D.h"
#include "ui/RectMath.h"
#include "ui/Selectable.h"

namespace ui {

struct ElementContext {
  engine::GameObject* object = nullptr;
  const CanvasElement* element = nullptr;
  engine::Affine2 toScreen;
  engine::Affine2 drawToScreen;
  engine::Rect local{};
  CanvasGroup::State group;
  bool clipped = false;
  engine::Rect clip{};
};

class CanvasWalker {
 public:
  // enter(const ElementContext&) -> bool: false skips the subtree.
  // leave(const ElementContext&): after the subtree of an entered element.
  template <class Enter, class Leave>
  static void Walk(Canvas& canvas, Enter&& enter, Leave&& leave) {
    const std::vector<CanvasElement>& elements = canvas.elements();
    std::vector<ElementContext>& ctx = Contexts();
    std::vector<size_t>& open = OpenStack();
    ctx.resize(elements.size());
    open.clear();
    for (size_t i = 0; i < elements.size();) {
      while (!open.empty() && elements[open.back()].end <= i) {
        leave(static_cast<const ElementContext&>(ctx[open.back()]));
        open.pop_back();
      }
      Derive(elements, ctx, i);
      if (!enter(static_cast<const ElementContext&>(ctx[i]))) {
        i = elements[i].end;
        continue;
      }
      open.push_back(i);
      ++i;
    }
    for (; !open.empty(); open.pop_back()) leave(static_cast<const ElementContext&>(ctx[open.back()]));
  }

 private:
  // Scratch kept between walks so a steady frame allocates nothing. A walk never
  // starts another walk.
  static std::vector<ElementContext>& Contexts() {
    static std::vector<ElementContext> v;
    return v;
  }
  static std::vector<size_t>& OpenStack() {
    static std::vector<size_t> v;
    return v;
  }

  static void Derive(const std::vector<CanvasElement>& elements, std::vector<ElementContext>& ctx, size_t i) {
    const CanvasElement& e = elements[i];
    ElementContext& c = ctx[i];
    c.object = e.object;
    c.element = &e;
    c.toScreen = e.toScreen;
    c.local = e.bounds;
    if (e.parent == CanvasElement::kNoParent) {
      c.drawToScreen = e.toScreen;
      c.group = CanvasGroup::Apply(e.group, {});
      c.clipped = false;
      c.clip = {};
      return;
    }
    const ElementContext& p = ctx[e.parent];
    c.drawToScreen = p.drawToScreen * e.local;
    c.group = CanvasGroup::Apply(e.group, p.group);
    c.clipped = p.clipped;
    c.clip = p.clip;
    if (const RectMask2D* m = elements[e.parent].mask; m && m->enabled()) {
      engine::Rect mine = TransformedBounds(p.toScreen, p.local);
      c.clip = p.clipped ? IntersectRects(p.clip, mine) : mine;
      c.clipped = true;
    }
    // A pressed button carries its whole content down with it.
    if (e.selectable) {
      engine::Vec2 off = e.selectable->VisualOffset();
      if (off.x != 0 || off.y != 0) c.drawToScreen = c.drawToScreen * engine::Affine2::TRS(off, 0, {1, 1});
    }
  }
};

}  // namespace ui
