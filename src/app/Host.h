#pragma once
// Runs the game (or the demo): builds the world, the session and the render target, then
// hands one frame at a time to the platform's host loop. The frame steps the world and
// draws; a headless run draws only when a screenshot is due.
#include <functional>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Called once with the world before the first scene loads (systems that watch the run,
// such as the report).
using WorldSetup = std::function<void(engine::World&, const Options&)>;

// Returns the process exit status.
int RunHost(const Options& options, const std::vector<WorldSetup>& setups = {});

}  // namespace app
