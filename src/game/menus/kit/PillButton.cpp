#include "game/menus/kit/PillButton.h"

#include <cmath>

#include "engine/GameObject.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game::kit {

namespace {

constexpr float kSlotY = 4;         // icons sit a little above the centre, clear of the bottom edge
constexpr float kPriceWidth = 240;  // the price slot: icon and amount
constexpr float kAmountGap = 10;

engine::Vec2 SizeOf(const ui::Button& pill) {
  const ui::RectTransform* rt = pill.rectTransform();
  return rt ? rt->sizeDelta : engine::Vec2{};
}

}  // namespace

ui::Button* PillButton::Build(engine::GameObject& parent, std::string name, std::string label, const Spot& spot,
                              engine::Color color, float labelSize) {
  ui::Button* pill = ui::UIFactory::CreateButton(parent, std::move(name), std::move(label), spot.size, color);
  Place(pill->rectTransform(), spot);
  if (ui::Text* text = LabelOf(*pill)) {
    // One line, shrunk to fit the pill when it is long.
    text->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
    text->outlineWidth = style::kButtonOutline;
    text->resizeTextMaxSize = static_cast<int>(labelSize);
  }
  return pill;
}

ui::Button* PillButton::BuildAd(engine::GameObject& parent, std::string name, std::string label, const Spot& spot,
                                engine::Color color) {
  ui::Button* pill = Build(parent, std::move(name), std::move(label), spot, color);
  AddIcon(*pill, "AdIcon", render::sprites::kGift);
  return pill;
}

ui::Text* PillButton::LabelOf(const ui::Button& pill) {
  engine::GameObject* text = pill.gameObject().GetChild(0);
  return text ? text->GetComponent<ui::Text>() : nullptr;
}

ui::Image* PillButton::AddIcon(ui::Button& pill, std::string name, const char* sprite) {
  const float x = -SizeOf(pill).x / 2 + style::kPillSlotInset + style::kPillIconSize / 2;
  // The label keeps the pill's centre, clear of the icon on both sides.
  if (ui::Text* text = LabelOf(pill)) {
    const float clear = style::kPillSlotInset + style::kPillIconSize;
    text->rectTransform()->Stretch({clear, 0}, {clear, 0});
  }
  return Icon::Build(pill.gameObject(), std::move(name), sprite,
                     Centred({x, kSlotY}, {style::kPillIconSize, style::kPillIconSize}));
}

PriceSlot PillButton::AddPrice(ui::Button& pill, const char* currency, std::string amount, engine::Color amountColor) {
  const float half = SizeOf(pill).x / 2;
  const float icon = style::kPillIconSize;
  const float amountWidth = kPriceWidth - icon - kAmountGap;
  ui::Text* label = LabelOf(pill);
  // Beside a label the price takes the right end; a pill without a label (a plain
  // price) centres it in the room the label had.
  float left = half - style::kPillSlotInset - kPriceWidth;
  if (label) {
    ui::RectTransform* rt = label->rectTransform();
    if (label->text.empty()) {
      left = (rt->offsetMin().x + rt->offsetMax().x) / 2 - kPriceWidth / 2;
    } else {
      rt->Stretch({std::fmax(rt->offsetMin().x, style::kPillSlotInset), 0}, {half - left, 0});
    }
  }
  PriceSlot slot;
  slot.icon = Icon::Build(pill.gameObject(), "PriceIcon", currency, Centred({left + icon / 2, kSlotY}, {icon, icon}));
  slot.amount = Label::Build(pill.gameObject(), "PriceText", std::move(amount),
                             Centred({left + icon + kAmountGap + amountWidth / 2, kSlotY}, {amountWidth, 90}),
                             {.size = style::kBody, .color = amountColor, .align = ui::TextAnchor::MiddleLeft});
  return slot;
}

}  // namespace game::kit
