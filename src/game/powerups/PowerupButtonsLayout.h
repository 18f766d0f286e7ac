#pragma once
// Turns the three faces of a powerup holder into working buttons: each gets its
// PowerupBtn, a count badge in its upper right corner and the ad icon shown when no
// charge is left. Called by the HUD's layout once per holder.
namespace game {

class PowerupsButtonsAnimate;

class PowerupButtonsLayout {
 public:
  static void Build(PowerupsButtonsAnimate& holder);
};

}  // namespace game
