#pragma once
// Panels: the rounded panel of a screen with its dark rim and, when it has a title, the
// coloured header ribbon across its top edge that carries the title; ribbons on their
// own (a title banner); and the flat inset boxes that group parts on a panel (a
// reward, a level strip).
//
//   kit::PanelParts p = kit::Panel::Build(content, "Panel", kit::Centred({}, {900, 900}), "GAME OVER",
//   kit::style::kDanger); kit::Panel::Inset(*p.panel, "RewardBox", kit::Centred({0, 70}, {560, 170}));
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"

namespace engine {
class GameObject;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game::kit {

struct PanelParts {
  ui::Image* panel = nullptr;
  ui::Text* title = nullptr;  // "Title" on the ribbon "Header"; null without a title
};

class Panel {
 public:
  // The panel takes touches, so nothing under it reacts to a tap on it.
  static PanelParts Build(engine::GameObject& parent, std::string name, const Spot& spot, std::string title = {},
                          engine::Color ribbon = style::kPrimary);
  // A coloured banner with the dark rim and a title (`name`, its text "Title"); it
  // ignores touches. Panel::Build puts one across the panel's top edge.
  static ui::Text* Ribbon(engine::GameObject& parent, std::string name, const Spot& spot, std::string title,
                          engine::Color color, float titleSize = style::kHeader);
  // A flat box that ignores touches.
  static ui::Image* Inset(engine::GameObject& parent, std::string name, const Spot& spot,
                          engine::Color fill = style::kInsetFill);
};

}  // namespace game::kit
