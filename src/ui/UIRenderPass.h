#pragma once
// Draws the UI after the world: every root canvas of the current world in sortingOrder,
// each element's graphic in hierarchy order, clipped by the RectMask2Ds above it and
// faded by its canvas groups. Installed as a screen pass the first time a canvas is
// enabled.
namespace engine {
class World;
}
namespace render {
class DrawPass;
}

namespace ui {

class UIRenderPass {
 public:
  static constexpr int kOrder = 100;  // screen passes with a lower order draw below
  static void Install();
  // Refreshes and draws the canvases of `world` into `pass` (screen space).
  static void Draw(engine::World& world, render::DrawPass& pass);
};

}  // namespace ui
