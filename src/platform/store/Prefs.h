#pragma once
// Service locator for the preference store the game facades use. The host binds the
// store it opened; tests bind an in-memory or temporary one. Until something is bound
// (or after Bind(nullptr)) a process-wide in-memory store answers, so a facade read
// never dereferences nothing.
#include "platform/store/PrefStore.h"

namespace platform {

class Prefs {
 public:
  static PrefStore& Current();
  // Not owned; the caller keeps the store alive while bound.
  static void Bind(PrefStore* store);
};

}  // namespace platform
