#pragma once
// What both guns do after a shot: the barrel kicks down and settles just above its
// rest height, and a random muzzle flash shows until the kick ends.
#include <vector>

#include "render/Sprite.h"

namespace engine {
class GameObject;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class GunRecoil {
 public:
  static constexpr float kKick = 0.05f;
  // Barrel to restY - kick over flashTime / 2, then to restY + kick over flashTime;
  // the flash is hidden when the kick ends.
  static void Play(engine::GameObject& barrel, float restY, float flashTime, render::SpriteRenderer* flash);
  static void ShowRandomMuzzle(render::SpriteRenderer* flash, const std::vector<render::Sprite>& sprites);
  // Everything that reads as a running shot stops; the barrel rests at restY + kick.
  static void Stop(engine::GameObject& barrel, float restY, render::SpriteRenderer* flash);
};

}  // namespace game
