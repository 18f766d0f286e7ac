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
  const std::vector<platform::PrefEntry> entries = store.Entries();
  platform::Json out = platform::Json::object();
  // An ordered object looks every new member up among the ones before it; the store's
  // keys are unique, so they go straight onto the end (a report over 100,000 keys would
  // otherwise take minutes).
  auto& members = static_cast<platform::Json::object_t::Container&>(out.get_ref<platform::Json::object_t&>());
  members.reserve(entries.size());
  for (const platform::PrefEntry& e : entries) {
    platform::Json value;
    std::visit([&value](const auto& v) { value = v; }, e.value);
    members.emplace_back(e.key, platform::Json{{"kind", kKindNames[static_cast<int>(e.kind)]}, {"value", value}});
  }
  return out;
}

void StoreReport::Keep(const platform::PrefStore& store) { KeptStore() = Build(store); }

const platform::Json& StoreReport::Kept() { return KeptStore(); }

}  // namespace app
