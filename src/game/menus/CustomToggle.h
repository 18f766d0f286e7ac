#pragma once
// A sliding switch's look: the track's colour and the knob's side follow the toggle,
// and a faint ripple under the knob flashes on every change.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ui {
class Image;
class RectTransform;
class Toggle;
}  // namespace ui

namespace game {

class CustomToggle : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.25f;

  engine::Color inactiveColor{}, activeColor{};
  // The knob; its first child is the ripple circle.
  engine::Ref<ui::RectTransform> toggleSwitch;
  // The knob's local position when on; off is its negation.
  engine::Vec2 togglePosition{};
  engine::Ref<ui::Toggle> currentToggle;
  engine::Ref<ui::Image> currentImage;
  engine::Ref<ui::Image> effectCircle;
  engine::Color effectCircleActiveColor{}, effectCircleInactiveColor{};

  // Finds the toggle, the track image and the ripple, and listens to the toggle.
  void Awake() override;
  // Animates to the toggle's state.
  void ChangeToggle();
  // Sets the toggle: animated, or at once (a screen opening with its stored settings).
  // A screen may set it before this object has woken.
  void Show(bool on, bool animate);

 private:
  void Bind();
  void Snap();
  bool _bound = false;
};

}  // namespace game
