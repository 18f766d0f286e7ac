#pragma once
// Star and medal balance changes of the outcome screens. Sums saturate at the 32-bit
// limits, so a huge reward can never wrap a balance negative.
#include <cstdint>

namespace game {

class Wallet {
 public:
  // Adds to the star balance and returns the new balance (no event raised).
  static int32_t AddStars(int32_t amount);
  // Takes `price` medals when the balance covers it; false (nothing taken) otherwise.
  static bool SpendMedals(int32_t price);
  // The same for stars (skins, themes).
  static bool SpendStars(int32_t price);
};

}  // namespace game
