#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the game (or the demo) with the options; returns the process exit status.
int RunHost(const Options& options);

}  // namespace app
