#pragma once
// The boss's procedural pictures, registered with the render atlas: the helicopter's
// body in each look and its white hit-flash silhouette, the pilots, the main rotor and
// the boss bombs in each bomb state.
#include <string>

#include "render/Sprite.h"

namespace render {
class SpriteAtlas;
}

namespace game {

class BossArt {
 public:
  static constexpr const char* kWhiteBody = "boss_body_white";
  static constexpr const char* kRotor = "boss_rotor";

  static std::string BodyName(int look);
  static std::string PilotName(int look);
  // Out-of-range states read as state 0.
  static std::string BombName(int state);

  static void Register(render::SpriteAtlas& atlas);
  // The sprite of that name in the default atlas (registering the set first).
  static render::Sprite Get(const std::string& name);
};

}  // namespace game
