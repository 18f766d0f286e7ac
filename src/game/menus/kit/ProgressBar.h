#pragma once
// Progress bars: a rounded dark track with a fill in a colour, ignoring touches.
// Build gives a value bar (a ui::Slider without handle: SetMaxValue, SetValue) for
// counts such as the HUD's kills; BuildFilled a fraction bar whose fill image shows
// its fillAmount (0..1) from the left.
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"

namespace engine {
class GameObject;
}

namespace ui {
class Image;
class Slider;
}  // namespace ui

namespace game::kit {

class ProgressBar {
 public:
  static ui::Slider* Build(engine::GameObject& parent, std::string name, const Spot& spot,
                           engine::Color fill = style::kPrimary);
  // The track `name` and over it the fill `fillName`, both in `parent` (hiding the
  // parent hides the bar); returns the fill.
  static ui::Image* BuildFilled(engine::GameObject& parent, std::string name, std::string fillName, const Spot& spot,
                                engine::Color fill = style::kPrimary);
};

}  // namespace game::kit
