#include "app/automation/StoreReport.h"

namespace app {
namespace {

platform::Json& KeptStore() {
  static platform::Json kept = platform::Json::object();
  return kept;
}

}  // namespace

platform::Json StoreReport::Build(const platform::PrefStore& store) {
  static constexpr const char* kKindNames[] = {"int", "float", "string"};
  platform::Json out = platform::Json::object();
  for (const platform::PrefEntry& e : store.Entries()) {
    platform::Json value;
    std::visit([&value](const auto& v) { value = v; }, e.value);
    out[e.key] = {{"kind", kKindNames[static_cast<int>(e.kind)]}, {"value", value}};
  }
  return out;
}

}  // namespace app

namespace app {

void StoreReport::Keep(const platform::PrefStore& store) { KeptStore() = Build(store); }

const platform::Json& StoreReport::Kept() { return KeptStore(); }

}  // namespace app
