#pragma once
// Sizes its element to the preferred size of its content (a layout group's children
// or a text) on the chosen axes, keeping the anchors. Scroll view content uses it.
#include "engine/Behaviour.h"

namespace ui {

class ContentSizeFitter : public engine::Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Apply();
};

}  // namespace ui
