#pragma once
// Which flow opened the special tank-upgrade offer.
#include <cstdint>

namespace game {

enum class TankUpgradeType : int32_t {
  levelComplete = 0,
  gameOver = 1,
};

}  // namespace game
