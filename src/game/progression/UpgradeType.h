#pragma once
// The purchasable stats. The value's name is part of its price key ("HEALTH_UPGRADE").
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_UPGRADE_TYPES(X) \
  X(BULLET, 0)                   \
  X(HEALTH, 1)                   \
  X(FREEZETIME, 2)               \
  X(BULLETTIME, 3)               \
  X(SHIELDTIME, 4)               \
  X(BULLETDAMAGE, 5)

namespace game {

enum class UpgradeType : int32_t { VELTRAX_UPGRADE_TYPES(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(UpgradeType, VELTRAX_UPGRADE_TYPES)

// The value's name, or an empty view for a value outside the enumeration.
constexpr std::string_view UpgradeTypeName(UpgradeType t) { return engine::EnumName(t, kUpgradeTypeNames); }

}  // namespace game
