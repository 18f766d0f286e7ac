/*
 * Works out screen pixels per canvas unit, either as a fixed factor or blended from the screen's
 * size ratios.
 */
#include "ui/CanvasScaler.h"

#include <cmath>

namespace ui {

float CanvasScaler::ComputeScale(engine::Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // Ratios 2 and 1 at match 0.5 blend to 0.5, a scale of about 1.41.
  const float blended = engine::Lerp(logW, logH, engine::Clamp01(matchWidthOrHeight));
  return std::exp2(blended);
}

}  // namespace ui
