/*
 * Reads the ads document into fifteen level flags, false when absent, and two probabilities, 1
 * when absent.
 */
#include "game/session/AdsProbab.h"

#include <cmath>

#include "platform/json/Json.h"

namespace game {

namespace {
// NaN is tested first because its comparisons are false, which would let it through the clamp
// unchanged. So 1.7 gives 1 and -0.2 gives 0.
float Probability(float p) {
  if (std::isnan(p)) return 1;
  return p < 0 ? 0 : (p > 1 ? 1 : p);
}
}  // namespace

AdsProbab AdsProbab::FromJson(std::string_view text) {
  using platform::json::Optional;
  const platform::Json doc = platform::json::Parse(text);
  if (!doc.is_object()) throw platform::JsonError("ads document is not an object");
  AdsProbab a;
  // Flags and names pair up by index, so both tables must keep the same order and length.
  bool* flags[] = {&a.l01, &a.l02, &a.l03, &a.l04, &a.l05, &a.l06, &a.l07, &a.l08,
                   &a.l09, &a.l10, &a.l1,  &a.l2,  &a.l3,  &a.l4,  &a.l5};
  const char* names[] = {"l01", "l02", "l03", "l04", "l05", "l06", "l07", "l08",
                         "l09", "l10", "l1",  "l2",  "l3",  "l4",  "l5"};
  for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = Optional<bool>(doc, names[i], false);
  a.continueProbab = Probability(Optional<float>(doc, "continueProbab", 1.0f));
  a.noThanksProbab = Probability(Optional<float>(doc, "noThanksProbab", 1.0f));
  return a;
}

}  // namespace game
