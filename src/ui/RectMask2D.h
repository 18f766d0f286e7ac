#pragma once
// Clips the drawing and the hit testing of its descendants to its own rectangle
// (the screen-aligned bounds of it when rotated). Scroll views use it on the viewport.
#include "engine/Behaviour.h"

namespace ui {

class RectMask2D : public engine::Behaviour {};

}  // namespace ui
