#pragma once
#include "engine/World.h"

namespace app {

// The small built-in scene of the engine: a few behaviours orbiting, a timer
// coroutine and looping tweens. Used by `--headless` until the game scene exists.
void BuildCoreScene(engine::World& world);

}  // namespace app
