#pragma once
// One size category within a level band of the level bomb data.
#include "game/session/BombName.h"

namespace game {

struct Bomb {
  BombName bombName = BombName::Small;  // informative: the entry's position decides
  float bombPercent = 0;                // share of the batch size
  float minNumPercent = 0;              // hit points, lower bound as a fraction of A
  float maxNumPercent = 0;              // hit points, upper bound as a fraction of A
  float delayTime = 0;                  // wait after releasing one of these
};

}  // namespace game
