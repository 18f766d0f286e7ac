#include "ui/Graphic.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

engine::Color Graphic::FinalColor(float groupAlpha) const {
  return {color.r * rendererColor_.r, color.g * rendererColor_.g, color.b * rendererColor_.b,
          color.a * rendererColor_.a * groupAlpha};
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace ui
