#pragma once
// The kinds of reward a defeated boss can pay. Stored as a 32-bit integer.
#include <cstdint>

namespace game {

enum class BossReward : int32_t {
  Freeze = 0,
  Shield = 1,
  Bullet = 2,
  Lives = 3,
};

}  // namespace game
