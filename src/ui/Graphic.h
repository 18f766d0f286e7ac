#pragma once
// Base of everything the UI draws. `color` is the element's own colour; the renderer
// colour is set by widgets (a button's pressed tint, a toggle's checkmark fade) and
// multiplies it (it may exceed 1 to lighten); canvas groups multiply the alpha.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace render {
class DrawPass;
}

namespace ui {

class RectTransform;

struct GraphicDraw {
  engine::Affine2 toScreen;  // own space to screen pixels
  engine::Rect rect;         // own rectangle
  float alpha = 1;           // canvas groups
};

class Graphic : public engine::Behaviour {
 public:
  engine::Color color{};
  bool raycastTarget = true;

  const engine::Color& rendererColor() const { return rendererColor_; }
  void SetRendererColor(engine::Color c) { rendererColor_ = c; }
  engine::Color FinalColor(float groupAlpha) const;
  RectTransform* rectTransform() const;

  virtual void Draw(render::DrawPass& pass, const GraphicDraw& d) const = 0;
  // Hit test in own space.
  virtual bool Raycast(engine::Vec2 local, const engine::Rect& rect) const { return rect.Contains(local); }

 private:
  engine::Color rendererColor_{};
};

}  // namespace ui
