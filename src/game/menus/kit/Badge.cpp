/*
 * Builds the disc as an Icon and the text as a Label child centred on it, so the text moves with
 * the disc.
 */
#include "game/menus/kit/Badge.h"

#include "engine/GameObject.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "render/BasicSprites.h"
#include "ui/Image.h"

namespace game::kit {

ui::Text* Badge::Build(engine::GameObject& parent, std::string name, std::string textName, std::string text,
                       const Spot& spot, engine::Color color, float textSize) {
  ui::Image* disc = Icon::Build(parent, std::move(name), render::sprites::kCircleOutlined, spot, color);
  // The label's box is the full disc size, and longer text runs over the edge instead of wrapping.
  return Label::Build(disc->gameObject(), std::move(textName), std::move(text), Centred({}, spot.size),
                      {.size = textSize});
}

}  // namespace game::kit
