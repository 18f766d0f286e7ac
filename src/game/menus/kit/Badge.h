#pragma once
// A round disc in a colour with a short text in its middle: a level number on the
// outcome screens, a count on a powerup button's corner.
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"

namespace engine {
class GameObject;
}

namespace ui {
class Text;
}

namespace game::kit {

class Badge {
 public:
  // The disc is `name`, its text `textName`; returns the text.
  static ui::Text* Build(engine::GameObject& parent, std::string name, std::string textName, std::string text,
                         const Spot& spot, engine::Color color, float textSize = style::kHeader);
};

}  // namespace game::kit
