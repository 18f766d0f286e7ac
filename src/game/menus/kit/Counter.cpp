#include "game/menus/kit/Counter.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/session/Utils.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::kit {

namespace {
constexpr float kIconOverhang = 18;  // the icon pokes out over the pill's left end
constexpr float kNumberMargin = 22;

// The text's counter does `act`; a text without one shows the value at once.
template <class Act>
void Through(const engine::Ref<ui::Text>& number, int value, Act act) {
  ui::Text* text = number.get();
  if (!text) return;
  if (auto* counter = text->gameObject().GetComponent<Counter>()) {
    act(*counter);
  } else {
    text->text = Utils::ConvertNumber(value);
  }
}

}  // namespace

CounterParts Counter::Build(engine::GameObject& parent, const std::string& name, const char* sprite, const Spot& spot,
                            const CounterLook& look) {
  CounterParts parts;
  engine::GameObject* area = &parent;
  Spot iconSpot, numberSpot;
  ui::TextAnchor align = ui::TextAnchor::MiddleRight;
  if (look.pill) {
    parts.pill = Panel::Inset(parent, name, spot, style::kPanelFill);
    area = &parts.pill->gameObject();
    iconSpot = {kLeft, {-kIconOverhang, 0}, {look.iconSize, look.iconSize}};
    const float iconEnd = look.iconSize - kIconOverhang;
    numberSpot = {kRight, {-kNumberMargin, 0}, {spot.size.x - iconEnd - 2 * kNumberMargin, spot.size.y - 16}};
  } else {
    // Bare: icon and number side by side in the parent, in the area `spot` centres.
    const float left = spot.pos.x - spot.size.x / 2;
    iconSpot = Centred({left + look.iconSize / 2, spot.pos.y}, {look.iconSize, look.iconSize});
    const float numberWidth = spot.size.x - look.iconSize - kNumberMargin;
    numberSpot =
        Centred({left + look.iconSize + kNumberMargin + numberWidth / 2, spot.pos.y}, {numberWidth, spot.size.y});
    align = ui::TextAnchor::MiddleCenter;
  }
  parts.icon = Icon::Build(*area, name + "Icon", sprite, iconSpot);
  parts.number = Label::Build(*area, name + "Text", "0", numberSpot,
                              {.size = look.numberSize, .color = look.numberColor, .align = align});
  // A long balance shrinks rather than run into the icon.
  parts.number->resizeTextForBestFit = true;
  parts.number->resizeTextMinSize = static_cast<int>(style::kSmall * 0.75f);
  parts.number->resizeTextMaxSize = static_cast<int>(look.numberSize);
  parts.number->gameObject().AddComponent<Counter>();
  return parts;
}

void Counter::Write(int value) {
  shown_ = value;
  if (auto* text = gameObject().GetComponent<ui::Text>()) text->text = Utils::ConvertNumber(value);
}

void Counter::Show(int value) {
  count_.Kill();
  Write(value);
}

void Counter::CountTo(int value, float seconds) {
  count_.Kill();
  auto* text = gameObject().GetComponent<ui::Text>();
  if (!text || seconds <= 0 || value == shown_) {
    Write(value);
    return;
  }
  const int from = shown_;
  // The count is a tween of the text, so stopping the text's tweens stops it too.
  count_ = engine::Tweens()
               .Value<float>(text, static_cast<float>(from), static_cast<float>(value), seconds,
                             [self = engine::Ref<Counter>(this), from, value](float v) {
                               Counter* c = self.get();
                               if (!c) return;
                               // Whole steps towards the value; the last step is the value itself.
                               const int step = static_cast<int>(v);
                               c->Write(value > from ? (step >= value ? value : step) : (step <= value ? value : step));
                             })
               .SetEase(engine::Ease::OutQuad)
               .SetUpdate(true);
}

void Counter::OnDisable() {
  if (count_.IsActive()) count_.Kill(true);
}

void Counter::Show(const engine::Ref<ui::Text>& number, int value) {
  Through(number, value, [value](Counter& c) { c.Show(value); });
}

void Counter::CountTo(const engine::Ref<ui::Text>& number, int value, float seconds) {
  Through(number, value, [value, seconds](Counter& c) { c.CountTo(value, seconds); });
}

}  // namespace game::kit
