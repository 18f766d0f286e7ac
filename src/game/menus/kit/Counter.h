#pragma once
// A balance (stars, medals) shown as an icon and a number in the game's compact number
// text. The Counter sits on the number's text and remembers what it shows, so a new
// balance can count up to its value over 0.6 s in real time (a paused game still sees
// it) instead of jumping; a count still running when the counter is hidden lands on
// its value at once. A count stopped through the text's tweens stays where it was.
//
//   kit::CounterParts stars = kit::Counter::Build(bar, "StarCounter", render::sprites::kStar, spot);
//   kit::Counter::CountTo(stars.number, GameData::Stars());
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"

namespace engine {
class GameObject;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game::kit {

struct CounterLook {
  float numberSize = style::kHeader;
  engine::Color numberColor = style::kText;
  // On its own dark pill with the icon over its left end (the HUD), or bare: icon and
  // number side by side on a strip, in the area a centred spot gives.
  bool pill = true;
  float iconSize = style::kCounterIconSize;
};

struct CounterParts {
  ui::Image* pill = nullptr;   // `name`; null when bare
  ui::Image* icon = nullptr;   // `name`Icon
  ui::Text* number = nullptr;  // `name`Text, carrying the Counter
};

class Counter : public engine::Behaviour {
 public:
  // The pill, or with a bare look the area of icon and number.
  static CounterParts Build(engine::GameObject& parent, const std::string& name, const char* sprite, const Spot& spot,
                            const CounterLook& look = {});

  int shown() const { return shown_; }
  // At once, stopping a count in progress.
  void Show(int value);
  void CountTo(int value, float seconds = style::kCountUpSeconds);

  // Through a screen's reference to the number: a text without a Counter shows the
  // value at once.
  static void Show(const engine::Ref<ui::Text>& number, int value);
  static void CountTo(const engine::Ref<ui::Text>& number, int value, float seconds = style::kCountUpSeconds);

  void OnDisable() override;

 private:
  void Write(int value);
  int shown_ = 0;
  engine::Tween count_{};
};

}  // namespace game::kit
