#pragma once
// Outcomes that automation has chosen for the next test ads (`ad completed|skipped|
// failed` in a script, or a replay). The simulated ad networks take the oldest one when
// an ad finishes and fall back to their own simulated result when none is queued.
#include <optional>

namespace platform {

enum class AdOutcome { Completed, Skipped, Failed };

class ScriptedAdOutcomes {
 public:
  static void Push(AdOutcome outcome);
  static std::optional<AdOutcome> TakeNext();
  static void Clear();
};

}  // namespace platform
