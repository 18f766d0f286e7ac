#pragma once
// Size wishes of one child of a layout group. Negative values mean "not set".
#include "engine/Behaviour.h"

namespace ui {

class LayoutElement : public engine::Behaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
};

}  // namespace ui
