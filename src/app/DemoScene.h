#pragma once
// The showcase scene of `--demo`: a dusk battleground with walls and a floor, numbered
// rocks bouncing, the tank with its shield and shots, and a HUD drawn in the screen
// pass. The UI toolkit's panel plugs in through SetDemoUiBuilder.
#include <functional>

#include "engine/World.h"

namespace app {

void BuildDemoScene(engine::World& world);

// Called at the end of BuildDemoScene with the scene's root, to add the UI panel
// (button, slider, toggle, radial fill, scrolling list).
using DemoUiBuilder = std::function<void(engine::World&, engine::GameObject& root)>;
void SetDemoUiBuilder(DemoUiBuilder builder);

}  // namespace app
