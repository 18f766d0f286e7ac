/*
 * Builds panels, ribbons and inset boxes on one shared helper, RoundedBox, and they differ in
 * sprite, fill and whether they take touches. Build adds a Ribbon as a child of the panel when
 * there is a title, and Ribbon puts a Label on itself.
 */
#include "game/menus/kit/Panel.h"

#include "engine/GameObject.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "render/BasicSprites.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game::kit {

namespace {

// The sliced type stretches the middle of the sprite and leaves its corners unstretched, so one
// sprite serves boxes of many sizes.
ui::Image* RoundedBox(engine::GameObject& parent, std::string name, const char* sprite, const Spot& spot,
                      engine::Color fill) {
  ui::Image* box = ui::UIFactory::CreateImage(parent, std::move(name), Icon::Find(sprite), spot.size, fill);
  box->type = ui::Image::Type::Sliced;
  Place(box->rectTransform(), spot);
  return box;
}

}  // namespace

PanelParts Panel::Build(engine::GameObject& parent, std::string name, const Spot& spot, std::string title,
                        engine::Color ribbon) {
  PanelParts parts;
  parts.panel = RoundedBox(parent, std::move(name), render::sprites::kPanelRimmed, spot, style::kPanelFill);
  // Without a title no ribbon is made and parts.title stays null, so callers must check it before
  // use.
  if (title.empty()) return parts;
  // The ribbon is wider than its panel: a panel 900 wide gets one of 940.
  const engine::Vec2 size{spot.size.x + style::kRibbonWiden, style::kRibbonHeight};
  parts.title =
      Ribbon(parts.panel->gameObject(), "Header", {kTop, {0, style::kRibbonOverhang}, size}, std::move(title), ribbon);
  return parts;
}

// The title's box is smaller than the ribbon by 60 across and 30 down, so a 940 by 170 ribbon
// leaves 880 by 140 for the text.
ui::Text* Panel::Ribbon(engine::GameObject& parent, std::string name, const Spot& spot, std::string title,
                        engine::Color color, float titleSize) {
  ui::Image* ribbon = RoundedBox(parent, std::move(name), render::sprites::kPanelRimmed, spot, color);
  ribbon->raycastTarget = false;
  // A little above the middle: the rim's weight sits low on a banner.
  return Label::Build(ribbon->gameObject(), "Title", std::move(title),
                      Centred({0, 6}, spot.size - engine::Vec2{60, 30}), {.size = titleSize});
}

ui::Image* Panel::Inset(engine::GameObject& parent, std::string name, const Spot& spot, engine::Color fill) {
  ui::Image* box = RoundedBox(parent, std::move(name), render::sprites::kPanelFlat, spot, fill);
  // Touches pass through to whatever lies below, so an inset laid over a button does not block it.
  box->raycastTarget = false;
  return box;
}

}  // namespace game::kit
