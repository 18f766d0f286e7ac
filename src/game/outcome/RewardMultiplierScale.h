#pragma once
// The sliding multiplier bar of the level-complete screen: an arrow runs from mark 0 to
// mark 5 and back (1 s a leg, real time) until the multiply button stops it. Zone k is
// the stretch between mark k-1 and mark k; the marks are laid out with x decreasing
// from mark 0 to mark 5, and the arrow and the marks share one parent.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace ui {
class RectTransform;
}

namespace game {

class RewardMultiplierScale : public engine::Behaviour {
 public:
  static constexpr float kLegSeconds = 1.0f;

  std::array<engine::Ref<ui::RectTransform>, 6> _positions;
  engine::Ref<ui::RectTransform> _arrow;

  // Stops the arrow and returns its zone (1..5 while it travels between the end marks;
  // 0 outside them or without marks).
  int MultiplyBtnPressed();
  // The zone of an arrow at x, by the strict comparisons against the marks.
  int ZoneAt(float x) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _motion;
};

}  // namespace game
