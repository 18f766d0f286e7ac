#pragma once
// How a run of text looks and where it sits in its box.
#include "engine/Math.h"
#include "render/Palette.h"

namespace render {

// Where text sits in its box (the nine anchors of the classic UI text).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
  float size = 32;                    // line height unit: pixels on screen, world units in the world
  engine::Color color = palette::kWhite;
  float outline = 0;                  // outline width in the same units as size (0: none)
  engine::Color outlineColor = palette::kInk;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool wrap = false;                  // wrap words at the box width
  float lineSpacing = 1.0f;
};

}  // namespace render
