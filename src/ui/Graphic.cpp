#include "ui/Graphic.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

engine::Color Graphic::FinalColor(float groupAlpha) const {
  // The renderer colour may exceed 1 (a tint toward a lighter disabled look).
  using engine::Clamp01;
  return {Clamp01(color.r * rendererColor_.r), Clamp01(color.g * rendererColor_.g), Clamp01(color.b * rendererColor_.b),
          Clamp01(color.a * rendererColor_.a * groupAlpha)};
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace ui
