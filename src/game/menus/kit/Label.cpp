/*
 * Creates a text through UIFactory, then applies the look's alignment, colour and outline and
 * places it by its Spot.
 */
#include "game/menus/kit/Label.h"

#include "ui/UIFactory.h"

namespace game::kit {

ui::Text* Label::Build(engine::GameObject& parent, std::string name, std::string text, const Spot& spot,
                       const LabelLook& look) {
  ui::Text* t = ui::UIFactory::CreateText(parent, std::move(name), std::move(text), spot.size, look.size);
  t->alignment = look.align;
  t->color = look.color;
  // Below kBody the outline is a tenth of the text size, which keeps small letters from filling
  // in.
  t->outlineWidth = style::OutlineFor(look.size);
  t->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  t->raycastTarget = false;
  Place(t->rectTransform(), spot);
  return t;
}

}  // namespace game::kit
