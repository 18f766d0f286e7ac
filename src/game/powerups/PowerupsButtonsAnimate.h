#pragma once
// Holder of the three powerup buttons on the HUD, with their countdown overlays
// (filled images the HUD sets to the share of each powerup's time that has run). When
// enabled it slides the buttons up into place one after the other, in real time so the
// slide also plays while the game is paused.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

namespace game {

class PowerupsButtonsAnimate : public engine::Behaviour {
 public:
  static constexpr float kSlideDistance = 87;

  engine::Ref<ui::RectTransform> _powerupParent;
  engine::Ref<ui::RectTransform> _shieldRect, _bulletRect, _freezeRect;
  engine::Ref<ui::Image> _freezePowerup, _missilePowerup, _shieldPowerup;

  ui::Image* GetFreezePowerup() const { return _freezePowerup.get(); }
  ui::Image* GetMissilePowerup() const { return _missilePowerup.get(); }
  ui::Image* GetShieldPowerup() const { return _shieldPowerup.get(); }

  void OnEnable() override;

 private:
  // The buttons' resting places, taken the first time they slide (a slide cut short by
  // another enable must not move the resting place).
  std::array<engine::Vec2, 3> _rest{};
  bool _restTaken = false;
};

}  // namespace game
