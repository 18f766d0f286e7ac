#pragma once
// The look of every screen in one table: colours by role, type sizes, strokes, motion
// and the layout sizes the screens share. Sizes are canvas units at the 1080 x 1920
// reference; the colours of the art itself live in render/Palette.h.
#include "engine/Math.h"
#include "render/Palette.h"

namespace game::kit::style {

using engine::Color;
using engine::Vec2;
namespace palette = render::palette;

// --- Colours ---
inline constexpr Color kText = palette::kWhite;
inline constexpr Color kTextMuted = palette::Shade(palette::kWhite, 0.8f);  // captions, notes
inline constexpr Color kPanelFill = palette::kPanel;
inline constexpr Color kInsetFill = palette::Shade(palette::kPanel, 0.7f);  // boxes on a panel
inline constexpr Color kTrackFill = palette::Shade(palette::kPanel, 0.6f);  // empty part of bars and rings
inline constexpr Color kStripFill = palette::Shade(palette::kPanel, 0.8f);  // balance strips over the scrim
inline constexpr Color kScrim = Color{0, 0, 0, 0.6f};                       // behind every panel
inline constexpr Color kPrimary = palette::kButtonPrimary;
inline constexpr Color kSecondary = palette::kButtonSecondary;
inline constexpr Color kPremium = palette::kButtonPremium;
inline constexpr Color kDanger = palette::kButtonDanger;
inline constexpr Color kMuted = palette::kButtonDisabled;  // "no thanks" buttons, and the disabled state

// --- Type ---
inline constexpr float kTitle = palette::kTitleSize;
inline constexpr float kHeader = palette::kHeaderSize;
inline constexpr float kBody = palette::kBodySize;
inline constexpr float kSmall = palette::kSmallSize;
// Outline of a text of `size`: the full stroke from body size up, thinner below.
constexpr float OutlineFor(float size) { return size >= kBody ? palette::kOutlinePx : size * 0.1f; }
inline constexpr float kButtonOutline = palette::kOutlinePx * 0.7f;

// --- Screen edges ---
inline constexpr float kSafeMargin = 36;  // from every screen edge
inline constexpr float kTopInset = 60;    // extra room for status bars and notches
inline constexpr float kMinTouch = 120;   // smallest button side

// --- Parts ---
inline constexpr Vec2 kPanelSize{900, 760};  // a stand-in screen's panel
inline constexpr float kRibbonHeight = 170;
inline constexpr float kRibbonOverhang = 70;  // how far the ribbon rises above the panel's top edge
inline constexpr float kRibbonWiden = 40;     // how much wider the ribbon is than its panel
inline constexpr Vec2 kPillSize{460, 150};
inline constexpr float kPillIconSize = 76;
inline constexpr float kPillSlotInset = 36;  // from a pill's end to its icon or price
inline constexpr Vec2 kPlayButtonSize{560, 190};
inline constexpr float kLevelBadgeSize = 130;
inline constexpr Vec2 kProgressBarSize{600, 36};
inline constexpr float kCounterHeight = 96;
inline constexpr float kCounterWidth = 250;
inline constexpr float kCounterIconSize = 92;
inline constexpr float kHeartSize = 76;
inline constexpr int kHeartSlots = 5;
inline constexpr float kPowerupButtonSize = 140;

// --- Motion (seconds) ---
inline constexpr float kOpenSeconds = 0.25f;  // OutBack scale from kOpenScale and a fade in
inline constexpr float kOpenScale = 0.85f;
inline constexpr float kCloseSeconds = 0.15f;  // InQuad
inline constexpr float kCountUpSeconds = 0.6f;

}  // namespace game::kit::style
