#pragma once
// Holder of the three powerup buttons on the HUD, with their countdown overlays
// (filled images the HUD sets to the share of each powerup's time that has run). The
// slide-in of the buttons comes with the powerup buttons themselves.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

namespace game {

class PowerupsButtonsAnimate : public engine::Behaviour {
 public:
  engine::Ref<ui::RectTransform> _powerupParent;
  engine::Ref<ui::RectTransform> _shieldRect, _bulletRect, _freezeRect;
  engine::Ref<ui::Image> _freezePowerup, _missilePowerup, _shieldPowerup;

  ui::Image* GetFreezePowerup() const { return _freezePowerup.get(); }
  ui::Image* GetMissilePowerup() const { return _missilePowerup.get(); }
  ui::Image* GetShieldPowerup() const { return _shieldPowerup.get(); }
};

}  // namespace game
