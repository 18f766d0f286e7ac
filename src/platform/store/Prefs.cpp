/*
 * Answers from a global pointer, or from an in-memory store built on first need and then reused.
 */
#include "platform/store/Prefs.h"

namespace platform {
namespace {

PrefStore* bound = nullptr;

PrefStore& Fallback() {
  static std::unique_ptr<PrefStore> store = PrefStore::InMemory();
  return *store;
}

}  // namespace

PrefStore& Prefs::Current() { return bound ? *bound : Fallback(); }

void Prefs::Bind(PrefStore* store) { bound = store; }

}  // namespace platform
