#pragma once
// The "store" member of the run report: every key of the preference store with its
// kind and value, sorted by key: {"STARS": {"kind": "int", "value": 120}, ...}.
#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"

namespace app {

class StoreReport {
 public:
  static platform::Json Build(const platform::PrefStore& store);
  // The session keeps the store as it was at exit, after the world heard the quit; the
  // report is written later, once the store is closed, and takes it from here.
  static void Keep(const platform::PrefStore& store);
  static const platform::Json& Kept();
};

}  // namespace app
