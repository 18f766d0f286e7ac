#pragma once
// The red hit flash both tanks play on their four parts: three linear 0.2 s swings to
// the flash colour, then back to white.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "render/SpriteRenderer.h"

namespace game {

using TankParts = std::array<engine::Ref<render::SpriteRenderer>, 4>;

void FlashTankParts(const TankParts& parts, engine::Color flash);

}  // namespace game
