#pragma once
// The one walk over a canvas that drawing and hit testing share, so both see the same
// geometry, group state and clipping. Children are visited in hierarchy order (later
// siblings on top). For every active element it computes:
//   toScreen      own space to screen pixels (the layout position)
//   drawToScreen  the same with the pressed offsets of buttons above (drawing only)
//   group         combined canvas groups
//   clip          the screen rectangle that clips this element (RectMask2D above it)
#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask2D.h"
#include "ui/RectMath.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace ui {

struct ElementContext {
  engine::GameObject* object = nullptr;
  RectTransform* rect = nullptr;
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
    RectTransform* rt = canvas.rectTransform();
    if (!rt) return;
    ElementContext root;
    root.object = &canvas.gameObject();
    root.rect = rt;
    root.toScreen = root.drawToScreen = canvas.rootMatrix();
    root.local = canvas.rootRect();
    root.group = CanvasGroup::Apply(*root.object, {});
    Visit(root, enter, leave);
  }

 private:
  template <class Enter, class Leave>
  static void Visit(ElementContext& ctx, Enter& enter, Leave& leave) {
    if (!enter(static_cast<const ElementContext&>(ctx))) return;
    ElementContext child;
    const bool masks = [&] {
      const RectMask2D* m = ctx.object->GetComponent<RectMask2D>();
      return m && m->enabled();
    }();
    for (size_t i = 0; i < ctx.object->childCount(); ++i) {
      engine::GameObject* go = ctx.object->GetChild(i);
      if (!go || !go->activeSelf()) continue;
      RectTransform* rt = go->GetComponent<RectTransform>();
      if (!rt) continue;
      child.object = go;
      child.rect = rt;
      engine::Affine2 local = rt->LocalMatrix(rt->ComputeLocalPosition(ctx.local));
      child.toScreen = ctx.toScreen * local;
      child.drawToScreen = ctx.drawToScreen * local;
      child.local = rt->ComputeRect({ctx.local.w, ctx.local.h});
      child.group = CanvasGroup::Apply(*go, ctx.group);
      child.clipped = ctx.clipped;
      child.clip = ctx.clip;
      if (masks) {
        engine::Rect mine = TransformedBounds(ctx.toScreen, ctx.local);
        child.clip = ctx.clipped ? IntersectRects(ctx.clip, mine) : mine;
        child.clipped = true;
      }
      // A pressed button carries its whole content down with it.
      if (const Selectable* s = go->GetComponent<Selectable>()) {
        engine::Vec2 off = s->VisualOffset();
        if (off.x != 0 || off.y != 0)
          child.drawToScreen = child.drawToScreen * engine::Affine2::TRS(off, 0, {1, 1});
      }
      Visit(child, enter, leave);
    }
    leave(static_cast<const ElementContext&>(ctx));
  }
};

}  // namespace ui
