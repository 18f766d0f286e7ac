#pragma once
// Shrinks a UI element on screens narrower than the 1080-pixel reference.
#include "engine/Behaviour.h"

namespace game {

class SetScaleForResolution : public engine::Behaviour {
 public:
  void Start() override;
  // The scale for a screen of this width: width / 1080 below the reference, else none.
  static float ScaleFor(int screenWidth);
};

}  // namespace game
