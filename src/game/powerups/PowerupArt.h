#pragma once
// The powerups' procedural pictures, registered with the render atlas: the four pickup
// bubbles with their icons, the carrier's body and rotor, and the buttons' ad icon.
#include <string>

#include "game/session/PowerupType.h"
#include "render/Sprite.h"

namespace render {
class SpriteAtlas;
}

namespace game {

class PowerupArt {
 public:
  static constexpr const char* kCarrierBody = "carrier_body";
  static constexpr const char* kCarrierRotor = "carrier_rotor";
  static constexpr const char* kRotorBlur = "rotor_blur";
  static constexpr const char* kAdIcon = "powerup_ad_icon";

  // "pickup_Shield", "pickup_freeze", ...
  static std::string PickupName(PowerupType type);

  static void Register(render::SpriteAtlas& atlas);
  // The sprite of that name in the default atlas (registering the set first).
  static render::Sprite Get(const std::string& name);
};

}  // namespace game
