#pragma once
// How a canvas maps its units to screen pixels. ScaleWithScreenSize keeps a layout
// designed at the reference resolution (1080 x 1920) the same on every screen: the
// scale is the logarithmic blend of the width and height ratios, so match 0 fits the
// width, 1 the height, 0.5 sits geometrically between them.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace ui {

class CanvasScaler : public engine::Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  engine::Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0: width, 1: height
  float scaleFactor = 1;         // ConstantPixelSize

  // Canvas units per screen pixel's inverse: screen pixels per canvas unit.
  float ComputeScale(engine::Vec2 screenSize) const;
};

}  // namespace ui
