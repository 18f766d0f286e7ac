#pragma once
// The ads document. Only noThanksProbab drives behaviour (the interstitial after a
// declined revive); the level flags and continueProbab are carried as delivered.
#include <string_view>

namespace game {

struct AdsProbab {
  bool l01 = false, l02 = false, l03 = false, l04 = false, l05 = false;
  bool l06 = false, l07 = false, l08 = false, l09 = false, l10 = false;
  bool l1 = false, l2 = false, l3 = false, l4 = false, l5 = false;
  float continueProbab = 1;
  float noThanksProbab = 1;

  // Throws on malformed text or wrong member types. A probability outside [0, 1] or NaN
  // is clamped (NaN reads 1) so a bad remote value cannot skew the draw.
  static AdsProbab FromJson(std::string_view text);
};

}  // namespace game
