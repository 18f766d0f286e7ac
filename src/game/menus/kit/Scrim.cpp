/*
 * Creates one image in the scrim colour under the screen root and stretches it over its parent.
 */
#include "game/menus/kit/Scrim.h"

#include "game/menus/kit/KitStyle.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UIFactory.h"

namespace game::kit {

ui::Image* Scrim::Build(engine::GameObject& screenRoot, const char* name) {
  ui::Image* scrim = ui::UIFactory::CreateImage(screenRoot, name, render::Sprite{}, {100, 100}, style::kScrim);
  // Stretching replaces the 100 by 100 size given at creation.
  scrim->rectTransform()->Stretch();
  return scrim;
}

}  // namespace game::kit
