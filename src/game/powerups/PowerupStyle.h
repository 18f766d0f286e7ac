#pragma once
// Sizes, colours and tuning of the pickups, the carrier and the powerup buttons, in one
// table (world units unless named px).
#include "engine/Math.h"
#include "render/Palette.h"

namespace game::powerup_style {

using engine::Color;

inline constexpr float kPixelsPerUnit = 200;

// Pickups: a bubble with the kind's icon.
inline constexpr int kPickupPx = 128;
inline constexpr float kPickupRadius = 0.3f;
inline constexpr float kPickupGravity = 2.2f;  // a bounce of 10.5 rises about 2.5 units
inline constexpr int kPickupOrder = 300;
inline constexpr Color kFreezeBubble = Color::Hex(0x4FC3F7);
inline constexpr Color kMissileBubble = Color::Hex(0xFFA726);
inline constexpr Color kShieldBubble = Color::Hex(0x26C6DA);
inline constexpr Color kHealthBubble = Color::Hex(0xEC407A);

// The carrier: a small yellow drone with a supply crate, crossing in about 6 s.
inline constexpr int kCarrierPxW = 256, kCarrierPxH = 160;
inline constexpr int kCarrierRotorPxW = 256, kCarrierRotorPxH = 32;
inline constexpr float kCarrierSpeed = 4.0f;     // 1.2 units a second, bobbing at 4 rad/s
inline constexpr float kCarrierBob = 0.25f;
inline constexpr float kCarrierRotorSpeed = 1440;  // degrees a second
inline constexpr float kCarrierOffset = 1.0f;
// Under the HUD's top bar (level, progress bar and score reach down to about y 2.7).
inline constexpr float kCarrierFlightHeight = 2.3f;
inline constexpr engine::Vec2 kCarrierCollider{1.0f, 0.6f};
inline constexpr int kCarrierOrder = 200;
inline constexpr Color kCarrierBody = Color::Hex(0xFFCA28);
inline constexpr Color kCarrierCrate = Color::Hex(0x8D6E63);

// HUD buttons: the count badge and the ad icon.
inline constexpr float kBadgeSize = 64;
inline constexpr Color kBadge = Color::Hex(0xE53935);
inline constexpr float kAdIconSize = 70;

}  // namespace game::powerup_style
