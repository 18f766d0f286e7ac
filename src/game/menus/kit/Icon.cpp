/*
 * Finds atlas sprites by name and builds tinted images from them, sized and placed by a Spot.
 */
#include "game/menus/kit/Icon.h"

#include "render/SpriteAtlas.h"
#include "ui/Image.h"
#include "ui/UIFactory.h"

namespace game::kit {

// Panel gets its box sprites through this lookup too, so a change here reaches more than icons.
render::Sprite Icon::Find(const char* sprite) { return render::SpriteAtlas::Default().Find(sprite); }

ui::Image* Icon::Build(engine::GameObject& parent, std::string name, const char* sprite, const Spot& spot,
                       engine::Color tint) {
  ui::Image* image = ui::UIFactory::CreateImage(parent, std::move(name), Find(sprite), spot.size, tint);
  image->raycastTarget = false;
  Place(image->rectTransform(), spot);
  return image;
}

}  // namespace game::kit
