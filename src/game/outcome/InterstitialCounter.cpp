/*
 * Returns true on every frequency-th call: with 3, the results run false, false, true, then
 * repeat.
 */
#include "game/outcome/InterstitialCounter.h"

#include <limits>

namespace game {

bool InterstitialCounter::Advance(int& count, int frequency) {
  if (frequency <= 0) {
    count = 0;
    return false;
  }
  if (count < 0) count = 0;
  if (count < std::numeric_limits<int>::max()) ++count;
  if (count < frequency) return false;
  count = 0;
  return true;
}

}  // namespace game
