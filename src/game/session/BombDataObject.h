#pragma once
// One level band of the level bomb data.
#include <array>

#include "game/session/Bomb.h"

namespace game {

struct BombDataObject {
  int maxLev = 0;  // the band serves levels below this value
  int minNumOfBomb = 0;
  float numberOfBombsFactor = 0;
  // Exactly one entry per category, indexed by BombName (validated on load).
  std::array<Bomb, kBombCategoryCount> bombs{};

  const Bomb& GetBomb(BombName b) const { return bombs[static_cast<size_t>(b)]; }
};

}  // namespace game
