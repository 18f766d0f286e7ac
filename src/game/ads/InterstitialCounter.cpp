/*
 * Steps a counter the caller owns; with a frequency of 3, presses from 0 give false, false, true.
 */
#include "game/ads/InterstitialCounter.h"

#include "engine/Math.h"

namespace game {

bool InterstitialCounter::Advance(int& count, int frequency) {
  if (frequency <= 0) {
    count = 0;
    return false;
  }
  if (count < 0) count = 0;
  // Saturating, so a huge count cannot overflow.
  count = engine::SaturatingAdd(count, 1);
  if (count < frequency) return false;
  count = 0;
  return true;
}

}  // namespace game
