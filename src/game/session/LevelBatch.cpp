/*
 * Turns a band's growth factor, minimum and category shares into capped whole counts for one
 * level, then derives the kill target from those counts.
 */
#include "game/session/LevelBatch.h"

#include <cmath>

#include "game/session/RunRules.h"

namespace game {

LevelBatch LevelBatch::ForLevel(const BombDataObject& band, int level) {
  LevelBatch batch;
  const float levelsIn = static_cast<float>(level - 1);
  const float grown = band.numberOfBombsFactor * levelsIn;
  const float a = grown + static_cast<float>(band.minNumOfBomb);
  for (int c = 0; c < kBombCategoryCount; ++c) {
    const float share = a * band.bombs[static_cast<size_t>(c)].bombPercent;
    int count = 0;
    if (share >= 0.5f) {  // also false for NaN
      const float up = std::ceil(share);
      // A share of 2.5 gives 3. Comparing with the cap in float keeps huge or infinite values out
      // of the int cast.
      count = up >= static_cast<float>(kMaxPerCategory) ? kMaxPerCategory : static_cast<int>(up);
    }
    batch.counts[static_cast<size_t>(c)] = count;
  }
  batch.killTarget = RunRules::KillTarget(batch.counts);
  return batch;
}

}  // namespace game
