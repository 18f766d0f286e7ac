#pragma once
// The one table of the game's colours and stroke widths. Everything that paints or
// tints reads from here, so the look can be tuned in a single place.
#include "engine/Math.h"

namespace render::palette {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x1B1B2F);  // every outline
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);

// Rocks by size category.
inline constexpr Color kRockSmall = Color::Hex(0x7ED957);
inline constexpr Color kRockMedium = Color::Hex(0x4FC3F7);
inline constexpr Color kRockLarge = Color::Hex(0xFFA726);
inline constexpr Color kRockExtraLarge = Color::Hex(0xEF5350);
inline constexpr Color kFrost = Color::Hex(0xB3E5FC);

inline constexpr Color kTrack = Color::Hex(0x37474F);
inline constexpr Color kBulletCore = Color::Hex(0xFFF176);
inline constexpr Color kBulletGlow = Color::Hex(0xFF9800);
inline constexpr Color kStar = Color::Hex(0xFFD54F);
inline constexpr Color kStarRim = Color::Hex(0xF57C00);
inline constexpr Color kHeart = Color::Hex(0xE53935);
inline constexpr Color kShield = Color::Hex(0x4DD0E1);
inline constexpr Color kMedalGold = Color::Hex(0xFFC107);
inline constexpr Color kMedalRibbon = Color::Hex(0x1E88E5);
inline constexpr Color kBossOlive = Color::Hex(0x556B2F);

// Interface.
inline constexpr Color kPanel = Color::Hex(0x2B2D42);  // opaque: nothing of the play area shows through
inline constexpr Color kPanelRim = Color::Hex(0x1B1B2F);
inline constexpr Color kButtonPrimary = Color::Hex(0x43A047);
inline constexpr Color kButtonSecondary = Color::Hex(0x1E88E5);
inline constexpr Color kButtonPremium = Color::Hex(0x8E24AA);
inline constexpr Color kButtonDanger = Color::Hex(0xE53935);
inline constexpr Color kButtonDisabled = Color::Hex(0x78909C);

// Reference canvas and its stroke and type sizes (pixels at 1080 wide).
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kOutlinePx = 6;
inline constexpr float kPanelRadiusPx = 28;
inline constexpr float kTitleSize = 96;
inline constexpr float kHeaderSize = 64;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 32;

// Multiplies the colour channels (not alpha) by f: f < 1 darkens, f > 1 lightens.
constexpr Color Shade(Color c, float f) {
  return {engine::Clamp01(c.r * f), engine::Clamp01(c.g * f), engine::Clamp01(c.b * f), c.a};
}

}  // namespace render::palette
