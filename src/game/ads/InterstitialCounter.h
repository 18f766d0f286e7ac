#pragma once
// "Every N presses an interstitial": the counters of the level-complete continue and of
// the old revive screen's give-up.
namespace game {

class InterstitialCounter {
 public:
  // Counts one press. True when the count has reached `frequency` (the count then
  // starts again at 0). Reaching is tested with >=, so a frequency lowered below the
  // count fires at the next press instead of never; 0 or less switches the ad off and
  // keeps the count at 0.
  static bool Advance(int& count, int frequency);
};

}  // namespace game
