#pragma once
// What a pickup, a powerup button or a reward gives. Stored as a 32-bit integer.
#include <cstdint>

namespace game {

enum class PowerupType : int32_t {
  Shield = 0,
  powerMissiles = 1,
  freeze = 2,
  health = 3,
  bomb = 4,
};

}  // namespace game
