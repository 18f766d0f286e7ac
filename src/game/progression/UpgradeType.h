#pragma once
// The purchasable stats. The value's name is part of its price key ("HEALTH_UPGRADE").
#include <cstdint>
#include <string_view>

namespace game {

enum class UpgradeType : int32_t {
  BULLET = 0,
  HEALTH = 1,
  FREEZETIME = 2,
  BULLETTIME = 3,
  SHIELDTIME = 4,
  BULLETDAMAGE = 5,
};

// The value's name, or an empty view for a value outside the enumeration.
constexpr std::string_view UpgradeTypeName(UpgradeType t) {
  switch (t) {
    case UpgradeType::BULLET: return "BULLET";
    case UpgradeType::HEALTH: return "HEALTH";
    case UpgradeType::FREEZETIME: return "FREEZETIME";
    case UpgradeType::BULLETTIME: return "BULLETTIME";
    case UpgradeType::SHIELDTIME: return "SHIELDTIME";
    case UpgradeType::BULLETDAMAGE: return "BULLETDAMAGE";
  }
  return {};
}

}  // namespace game
