#pragma once
// Tablet fitting, on a UI canvas: on screens less than twice as tall as wide the canvas
// matches the screen height, so wide screens do not push the HUD off the top and bottom.
#include "engine/Behaviour.h"

namespace game {

class SetCanvasForTab : public engine::Behaviour {
 public:
  static constexpr float kDefaultScreenRatio = 1.77f;
  float _screenRatio = kDefaultScreenRatio;

  void Start() override;

  // Whether the canvas should match height (match value 1): the ratio threshold is above
  // height / width in whole numbers (1 below twice as tall as wide, 2 from there).
  static bool MatchHeight(float screenRatio, int screenWidth, int screenHeight);
};

}  // namespace game
