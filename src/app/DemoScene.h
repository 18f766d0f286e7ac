#pragma once
// The showcase scene of `--demo`: a dusk battleground with walls and a floor, numbered
// rocks bouncing under physics, and the tank with its shield and shots. The UI (HUD
// and showcase panel) plugs in through SetDemoUiBuilder; demo::DemoHost sets it and
// provides the physics.
#include <functional>

#include "engine/World.h"

namespace app {

void BuildDemoScene(engine::World& world);

// Called at the end of BuildDemoScene with the scene's root, to add the UI.
using DemoUiBuilder = std::function<void(engine::World&, engine::GameObject& root)>;
void SetDemoUiBuilder(DemoUiBuilder builder);

}  // namespace app
