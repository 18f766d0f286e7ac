#pragma once
// The table of the boss helicopter's looks. It must have at least one entry.
#include <vector>

#include "game/boss/EnemyHelicopter.h"

namespace game {

struct HelicopterData {
  std::vector<EnemyHelicopter> enemyHelicopters;
};

}  // namespace game
