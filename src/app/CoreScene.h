#pragma once
#include "engine/World.h"

namespace app {

// The small built-in scene of the engine: a few behaviours orbiting, a timer
// coroutine and looping tweens, drawn as rocks round a star. The default scene until
// the game scene exists.
void BuildCoreScene(engine::World& world);

}  // namespace app
