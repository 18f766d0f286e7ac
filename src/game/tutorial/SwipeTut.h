#pragma once
// The "hold and slide" hint: the hand glides from p1's x to p2's x over 1.5 s and back,
// forever, keeping its own height, until the hint is hidden.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class RectTransform;
}

namespace game {

class SwipeTut : public engine::Behaviour {
 public:
  static constexpr float kLegTime = 1.5f;
  engine::Ref<ui::RectTransform> _hand, p1, p2;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
