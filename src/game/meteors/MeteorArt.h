#pragma once
// Procedural pictures of rocks and their effects, painted into the sprite atlas at
// start-up: per category a lumpy body with craters, a white flash silhouette and a
// frost rim, plus the shard and dust puff used at death.
#include <string>

#include "game/session/BombName.h"
#include "render/Sprite.h"

namespace render {
class SpriteAtlas;
}

namespace game {

class MeteorArt {
 public:
  // Registers every picture below; safe to call more than once.
  static void Register(render::SpriteAtlas& atlas);

  static std::string BodyName(BombName b);
  static std::string FlashName(BombName b);
  static std::string FrostName(BombName b);
  static constexpr const char* kShard = "meteor_shard";
  static constexpr const char* kDust = "meteor_dust";
  static constexpr const char* kBlastRing = "meteor_blast_ring";

  // Finds a registered picture (registering the set first if needed).
  static render::Sprite Get(const std::string& name);
};

}  // namespace game
