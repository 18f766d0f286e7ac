#pragma once
// Size category of a meteor; also the index of its entry in a level band's `bombs`.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_BOMB_NAMES(X) \
  X(Small, 0)                 \
  X(Medium, 1)                \
  X(Large, 2)                 \
  X(ExtraLarge, 3)

namespace game {

enum class BombName : int32_t { VELTRAX_BOMB_NAMES(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(BombName, VELTRAX_BOMB_NAMES)

inline constexpr int kBombCategoryCount = static_cast<int>(std::size(kBombNameNames));

constexpr std::string_view BombNameText(BombName b) { return engine::EnumName(b, kBombNameNames); }

// The category named by a document value (0..3); nullopt outside the enumeration.
constexpr std::optional<BombName> BombNameFromIndex(int64_t v) {
  if (v < 0 || v >= kBombCategoryCount) return std::nullopt;
  return static_cast<BombName>(v);
}

}  // namespace game
