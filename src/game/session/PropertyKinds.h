#pragma once
// The store kind behind every GameData and RcPrefData property key (a boolean is kept
// as an integer), for whatever writes the store from outside the facades, so a value
// seeded by a tester is one the game reads back.
#include <optional>
#include <string_view>

#include "platform/store/PrefStore.h"

namespace game {

class PropertyKinds {
 public:
  // The kind the property stored under `key` reads; nullopt for a key no property has.
  static std::optional<platform::PrefKind> Of(std::string_view key);
};

}  // namespace game
