#pragma once
// How many meteors of each category a level releases, and how many deaths complete it.
#include <array>

#include "game/session/BombDataObject.h"

namespace game {

struct LevelBatch {
  // A band that keeps growing past the end of the table would eventually ask for more
  // rocks than a phone can show or a player can clear; each category stops here.
  static constexpr int kMaxPerCategory = 40;
  std::array<int, kBombCategoryCount> counts{};
  // Deaths that clear the level (RunRules::KillTarget of the counts).
  int killTarget = 0;

  int Total() const { return counts[0] + counts[1] + counts[2] + counts[3]; }

  // a = numberOfBombsFactor * (level - 1) + minNumOfBomb; a category whose share of a is
  // below one half gets none, otherwise ceil(a * share). All in single precision, step by
  // step, so the edges (25 * 0.6 is 15.000001) land where the game always had them.
  static LevelBatch ForLevel(const BombDataObject& band, int level);
};

}  // namespace game
