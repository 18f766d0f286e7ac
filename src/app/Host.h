#pragma once
// The frame loop (the Game Loop pattern): step the world, then draw. The windowed host
// polls SDL events, the headless host draws only when a screenshot is due.
#include <functional>

#include "app/CommandLine.h"

union SDL_Event;

namespace engine {
class World;
}

namespace app {

// Called for every SDL event the windowed host polls, before its own handling (the
// input layer plugs in here). Returns an id for RemoveEventHook.
using EventHook = std::function<void(const SDL_Event&)>;
int AddEventHook(EventHook hook);
void RemoveEventHook(int id);

// Called once with the world before the first scene loads (scene registration,
// systems, screen passes).
using WorldSetup = std::function<void(engine::World&, const Options&)>;
void AddWorldSetup(WorldSetup setup);

// Runs the game (or the demo) with the options; returns the process exit status.
int RunHost(const Options& options);

}  // namespace app
