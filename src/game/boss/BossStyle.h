#pragma once
// Sizes, colours and tuning of the boss helicopter and its bombs, in one table (world
// units unless named px).
#include "engine/Math.h"
#include "render/Palette.h"

namespace game::boss_style {

using engine::Color;

inline constexpr float kPixelsPerUnit = 240;
inline constexpr int kBodyPxW = 512, kBodyPxH = 256;
inline constexpr int kPilotPx = 64;
inline constexpr int kBombPx = 128;
inline constexpr int kLooks = 3;
inline constexpr int kBombStates = 3;

// Body colour and accent of each look: olive with black, black with olive, desert.
inline constexpr Color kLookBody[kLooks] = {render::palette::kBossOlive, Color::Hex(0x263238), Color::Hex(0x8D7B4A)};
inline constexpr Color kLookAccent[kLooks] = {Color::Hex(0x212121), Color::Hex(0x556B2F), Color::Hex(0x3E2723)};
// Stripe of each bomb state.
inline constexpr Color kBombStripe[kBombStates] = {Color::Hex(0xE53935), Color::Hex(0xFFB300), Color::Hex(0x8E24AA)};

inline constexpr engine::Vec2 kBodySize{2.1f, 1.05f};
inline constexpr engine::Vec2 kCollider{1.7f, 0.7f};
inline constexpr float kRotorWidth = 2.0f;
inline constexpr float kRotorY = 0.43f;
inline constexpr engine::Vec2 kPilotAt{0.5f, 0.08f};
inline constexpr float kPilotSize = 0.26f;
inline constexpr int kOrder = 220;

// Crossing: 1 / 0.12 s a pass, bobbing gently; rotor a fast blur.
inline constexpr float kSpeed = 0.12f;
inline constexpr float kBob = 0.25f;
inline constexpr float kRotorSpeed = 1800;
inline constexpr float kOffset = 1.2f;
// Low enough that the helicopter stays clear of the HUD's top bar; its health is the
// HUD's boss bar.
inline constexpr float kFlightHeight = 1.8f;

// Boss bombs: smaller than a rock, bouncing lower than a pickup.
inline constexpr float kBombRadius = 0.32f;
inline constexpr float kBombJump = 5.0f;

}  // namespace game::boss_style
