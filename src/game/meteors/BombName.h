#pragma once
// Size category of a meteor; also the index of its entry in a level band's `bombs`.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class BombName : int32_t {
  Small = 0,
  Medium = 1,
  Large = 2,
  ExtraLarge = 3,
};

inline constexpr int kBombCategoryCount = 4;

constexpr std::string_view BombNameText(BombName b) {
  switch (b) {
    case BombName::Small: return "Small";
    case BombName::Medium: return "Medium";
    case BombName::Large: return "Large";
    case BombName::ExtraLarge: return "ExtraLarge";
  }
  return {};
}

// The category named by a document value (0..3); nullopt outside the enumeration.
constexpr std::optional<BombName> BombNameFromIndex(int64_t v) {
  if (v < 0 || v >= kBombCategoryCount) return std::nullopt;
  return static_cast<BombName>(v);
}

}  // namespace game
