/*
 * Registers a screen pass that draws the root canvases of the current world. Each canvas is
 * brought up to date and given its state looks before the walk, so the drawing uses this frame's
 * layout and tints.
 */
#include "ui/UIRenderPass.h"

#include "engine/World.h"
#include "render/DrawPass.h"
#include "render/Renderer.h"
#include "ui/Canvas.h"
#include "ui/CanvasWalker.h"
#include "ui/Graphic.h"

namespace ui {

void UIRenderPass::Install() {
  // A static local is initialised once, so repeated Install calls add a single pass.
  static const bool installed = [] {
    render::Renderer::AddScreenPass(kOrder, [](render::DrawPass& pass) {
      if (engine::World* w = engine::World::Current()) Draw(*w, pass);
    });
    return true;
  }();
  (void)installed;
}

void UIRenderPass::Draw(engine::World& world, render::DrawPass& pass) {
  for (Canvas* canvas : Canvas::RootCanvases(world)) {
    canvas->EnsureCurrent();
    canvas->ApplyLooks();
    CanvasWalker::Walk(
        *canvas,
        [&](const ElementContext& ctx) {
          if (ctx.group.alpha <= 0) return false;
          if (ctx.clipped) {
            if (ctx.clip.w <= 0 || ctx.clip.h <= 0) return false;
            // Comes after both early returns; the second callback pops under the same clipped
            // test, which keeps the clip stack balanced.
            pass.PushClip(ctx.clip);
          }
          const Graphic* g = ctx.element->graphic;
          // A disabled graphic skips its own drawing, but the element is still accepted.
          if (g && g->enabled()) g->Draw(pass, {ctx.drawToScreen, ctx.local, ctx.group.alpha});
          return true;
        },
        [&](const ElementContext& ctx) {
          if (ctx.clipped) pass.PopClip();
        });
  }
}

}  // namespace ui
