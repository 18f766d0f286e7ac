#pragma once
// Straight flight that wraps from the top back to the barrel (the tank's shots).
#include "engine/Behaviour.h"

namespace app::demo {

class Shot : public engine::Behaviour {
 public:
  float speed = 14, bottom = 0, top = 9;
  void Update() override;
};

}  // namespace app::demo
