#pragma once
// A sprite (or plain colour) over the element's rectangle: Simple stretches it,
// Sliced keeps the sprite's nine-slice borders (panels, pills), Filled shows the
// fillAmount part of it (progress bars, radial timers; geometry in FillGeometry.h).
#include "render/Sprite.h"
#include "ui/FillGeometry.h"
#include "ui/Graphic.h"

namespace ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  render::Sprite sprite{};          // invalid: the white square
  render::Sprite overrideSprite{};  // shown instead of sprite when valid (pressed looks)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  // Sliced borders are drawn at sprite pixels / this, in canvas units.
  float pixelsPerUnitMultiplier = 1;

  render::Sprite activeSprite() const { return overrideSprite.valid() ? overrideSprite : sprite; }
  FillSpec fillSpec() const { return {fillMethod, fillOrigin, fillClockwise, fillAmount}; }
  // Size the element to the sprite's pixel size.
  void SetNativeSize();

  void Draw(render::DrawPass& pass, const GraphicDraw& d) const override;
};

}  // namespace ui
