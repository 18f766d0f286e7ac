#pragma once
// The "store" member of the run report: every key of the preference store with its
// kind and value, sorted by key: {"STARS": {"kind": "int", "value": 120}, ...}.
#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"

namespace app {

class StoreReport {
 public:
  static platform::Json Build(const platform::PrefStore& store);
};

}  // namespace app
