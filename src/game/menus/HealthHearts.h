#pragma once
// Draws the tank's health bar (a slider: value = health, maximum = full health) as a
// row of hearts: full hearts for the health left, faded ones for the health lost.
// Hearts beyond the row's capacity are summed up in a "x N" label.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

namespace game {

class HealthHearts : public engine::Behaviour {
 public:
  engine::Ref<ui::Slider> source;
  std::vector<engine::Ref<ui::Image>> hearts;
  engine::Ref<ui::Text> overflowLabel;

  void LateUpdate() override;

  // Hearts shown full for `health` out of `maximum` with `slots` hearts in the row.
  static int FullHearts(float health, float maximum, int slots);

 private:
  int shownHealth_ = -1, shownMax_ = -1;
};

}  // namespace game
