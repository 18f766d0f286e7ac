#pragma once
// Layout values of the menu layer in one place (canvas units at the 1080 x 1920
// reference), and the placing helper the screen builders share.
#include "engine/Math.h"
#include "render/Palette.h"
#include "ui/RectTransform.h"

namespace game::uistyle {

inline constexpr float kSafeMargin = 36;      // from every screen edge
inline constexpr float kTopInset = 60;        // extra room for status bars and notches
inline constexpr float kMinTouch = 120;       // smallest button side
inline constexpr engine::Vec2 kProgressBarSize{600, 36};
inline constexpr float kHeartSize = 76;
inline constexpr int kHeartSlots = 5;
inline constexpr float kCounterHeight = 96;
inline constexpr float kPowerupButtonSize = 140;
inline constexpr engine::Vec2 kPanelSize{900, 760};
inline constexpr engine::Vec2 kPlayButtonSize{560, 190};

// Anchors and pivot at the same normalised point of the parent, then position and size.
inline ui::RectTransform* Place(ui::RectTransform* rt, engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
  rt->SetAnchors(anchor, anchor);
  rt->pivot = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

}  // namespace game::uistyle
