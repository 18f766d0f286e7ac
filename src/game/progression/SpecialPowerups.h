#pragma once
#include <cstdint>

namespace game {

// Labels of a tank's special powers in the tank table (not read by any behaviour).
enum class SpecialPowerups : int32_t {
  DOUBLEBULLET = 0,
  TRIPPLEBULLET = 1,
  SECONDTANK = 2,
  GUIDEDMISSILE_1 = 3,
  DOUBLEGRANADE = 4,
  GUIDEDMISSILE_2 = 5,
  ROTATINGSAW_1 = 6,
  ROTATINGSAW_2 = 7,
  FRAGMENTBULLETS = 8,
};

}  // namespace game
