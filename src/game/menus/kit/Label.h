#pragma once
// A single line of text in the house style: white, bold, with the dark outline its size
// calls for, never catching touches. Text longer than its box runs over the box's
// ends rather than wrapping (give long texts a box that fits).
//
//   kit::Label::Build(panel, "ScoreText", "0", kit::Centred({0, 230}, {600, 90}), {.size = kit::style::kHeader});
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"
#include "ui/Text.h"

namespace engine {
class GameObject;
}

namespace game::kit {

struct LabelLook {
  float size = style::kBody;
  engine::Color color = style::kText;
  ui::TextAnchor align = ui::TextAnchor::MiddleCenter;
};

class Label {
 public:
  static ui::Text* Build(engine::GameObject& parent, std::string name, std::string text, const Spot& spot,
                         const LabelLook& look = {});
};

}  // namespace game::kit
