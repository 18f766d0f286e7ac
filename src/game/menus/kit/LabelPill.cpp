/*
 * Puts a Label inside an inset box whose layout group and size fitter make the width follow the
 * text. Build also adds a LabelPill to the box, and its LateUpdate matches the box's visibility to
 * the text.
 */
#include "game/menus/kit/LabelPill.h"

#include "engine/GameObject.h"
#include "game/menus/kit/Panel.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::kit {

namespace {
constexpr float kPadX = 28, kPadY = 6;
}

ui::Text* LabelPill::Build(engine::GameObject& parent, std::string name, std::string text, const Spot& spot,
                           const LabelLook& look) {
  // The padding is added around the text's height: a spot 80 high gives a pill of 92.
  const engine::Vec2 pillSize{spot.size.x, spot.size.y + 2 * kPadY};
  // The name is copied here and moved into the label further down, so this call has to come first.
  ui::Image* pill = Panel::Inset(parent, name + "Pill", {spot.anchor, spot.pos, pillSize}, kFill);
  engine::GameObject& go = pill->gameObject();
  auto* row = go.AddComponent<ui::HorizontalLayoutGroup>();
  row->padding = {kPadX, kPadX, kPadY, kPadY};
  row->childAlignment = ui::TextAnchor::MiddleCenter;
  row->childControlWidth = true;
  go.AddComponent<ui::ContentSizeFitter>()->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  ui::Text* label = Label::Build(go, std::move(name), std::move(text), Centred({}, spot.size), look);
  auto* self = go.AddComponent<LabelPill>();
  self->pill_ = pill;
  self->text_ = label;
  return label;
}

void LabelPill::LateUpdate() {
  ui::Image* pill = pill_.get();
  const ui::Text* text = text_.get();
  // Only the image is switched off, not the object, so LateUpdate keeps running and can bring the
  // pill back when text returns.
  if (pill && text) pill->SetEnabled(!text->text.empty());
}

}  // namespace game::kit
