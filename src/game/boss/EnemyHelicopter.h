#pragma once
// One look of the boss helicopter: its body, its pilot and the state its bombs show.
#include <cstdint>

#include "render/Sprite.h"

namespace game {

struct EnemyHelicopter {
  render::Sprite HelicopterBody{};
  render::Sprite character{};
  int32_t BombState = 0;
};

}  // namespace game
