#pragma once
// The screen's extent in world units, recorded when the gameplay scene starts: the
// world x of the right edge and the world y of the top edge. Flight paths and entry
// points are measured from it. One per scene.
#include "engine/Behaviour.h"

namespace game {

class Game : public engine::Behaviour {
 public:
  // Defaults: a 9:16 screen seen by a camera 10 units tall.
  static inline float screenWidth = 2.8125f;
  static inline float screenHeight = 5.0f;

  void Awake() override;
};

}  // namespace game
