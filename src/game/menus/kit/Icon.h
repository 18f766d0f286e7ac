#pragma once
// A picture from the sprite atlas (star, medal, heart, gift, ...) that never catches
// touches: icons decorate, the button or panel under them takes the tap.
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/Spot.h"
#include "render/Palette.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
}

namespace ui {
class Image;
}

namespace game::kit {

class Icon {
 public:
  static ui::Image* Build(engine::GameObject& parent, std::string name, const char* sprite, const Spot& spot,
                          engine::Color tint = render::palette::kWhite);
  // The atlas sprite of that name (invalid when there is none).
  static render::Sprite Find(const char* sprite);
};

}  // namespace game::kit
