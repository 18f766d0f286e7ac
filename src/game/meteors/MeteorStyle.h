#pragma once
// The look of rocks and their effects in one table: sizes, colours and timings that
// the painters, templates and effects share.
#include <array>

#include "engine/Math.h"
#include "game/session/BombName.h"
#include "render/Palette.h"

namespace game::meteor_style {

// Rock radius in world units, by category (the play area is about 5.6 units wide).
inline constexpr std::array<float, kBombCategoryCount> kRadius{0.36f, 0.5f, 0.64f, 0.8f};
// The hit circle sits a little inside the lumpy outline.
inline constexpr float kHitRadiusShare = 0.92f;
inline constexpr std::array<engine::Color, kBombCategoryCount> kColor{
    render::palette::kRockSmall, render::palette::kRockMedium, render::palette::kRockLarge,
    render::palette::kRockExtraLarge};
// Sprite pixels per world unit: a little above the screen's own density at 1080 wide,
// so rocks stay crisp.
inline constexpr float kPixelsPerUnit = 200.0f;
// Lumps around the outline (8 to 12), one count per category so sizes read apart.
inline constexpr std::array<int, kBombCategoryCount> kBumps{8, 9, 11, 12};

// Number on the rock: line height 0.9 x radius, white with a dark outline.
inline constexpr float kNumberHeight = 0.9f;
inline constexpr float kNumberPunch = 1.2f;
inline constexpr float kNumberPunchTime = 0.12f;

// Frozen rocks tint toward frost.
inline constexpr float kFrozenTint = 0.65f;
inline constexpr float kHitFlashTime = 0.05f;

// Death: shards in the rock's colour, a dust puff, a short shake for the big ones.
inline constexpr int kShardsMin = 10;
inline constexpr int kShardsMax = 16;
inline constexpr float kShardSpeed = 3.2f;
inline constexpr float kShakeTime = 0.15f;
inline constexpr float kShakeAmplitude = 0.08f;

inline float Radius(BombName b) { return kRadius[static_cast<size_t>(b)]; }
inline float HitRadius(BombName b) { return Radius(b) * kHitRadiusShare; }
inline engine::Color ColorOf(BombName b) { return kColor[static_cast<size_t>(b)]; }

}  // namespace game::meteor_style
