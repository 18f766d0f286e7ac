#pragma once
// Where an element sits in its parent: anchors and pivot at one normalised point of the
// parent, an offset from that point and a size. Every kit builder takes one.
//
//   kit::Place(rect, {kit::kTopRight, {-36, -96}, {120, 120}});
#include <string>

#include "engine/Math.h"
#include "ui/RectTransform.h"
#include "ui/UIFactory.h"

namespace game::kit {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0};

struct Spot {
  engine::Vec2 anchor = kCentre;
  engine::Vec2 pos{};
  engine::Vec2 size{100, 100};
};

// Offset from the parent's centre.
constexpr Spot Centred(engine::Vec2 pos, engine::Vec2 size) { return {kCentre, pos, size}; }

inline ui::RectTransform* Place(ui::RectTransform* rt, const Spot& spot) {
  rt->SetAnchors(spot.anchor, spot.anchor);
  rt->pivot = spot.anchor;
  rt->anchoredPosition = spot.pos;
  rt->sizeDelta = spot.size;
  return rt;
}

// An empty element that fills its parent: the root of a screen under its canvas.
inline ui::RectTransform* Filling(engine::GameObject& parent, std::string name) {
  ui::RectTransform* rt = ui::UIFactory::CreateElement(parent, std::move(name));
  rt->Stretch();
  return rt;
}

// An empty element (a group to place parts in) at `spot`.
inline ui::RectTransform* Element(engine::GameObject& parent, std::string name, const Spot& spot) {
  return Place(ui::UIFactory::CreateElement(parent, std::move(name), spot.size), spot);
}

}  // namespace game::kit
