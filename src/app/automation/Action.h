#pragma once
// One thing automation does to the running game: a line of a script (timed in
// simulated seconds) or an event of a recording (placed before a frame).
#include <cstdint>
#include <string>

#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/input/Input.h"

namespace app {

struct Action {
  enum class Kind { Tap, Down, Move, Up, Back, Focus, Pause, Offline, Ad, Screenshot, Quit, Kill, Input };
  Kind kind = Kind::Quit;
  int line = 0;        // the line of the file it came from
  double at = 0;       // script: simulated seconds since start
  int64_t frame = -1;  // recording: frames stepped before it happens
  std::string text;    // Tap: the element's object name; Screenshot: the path
  float x = 0, y = 0;  // Down, Move: screen position
  bool xFraction = false, yFraction = false;  // x or y is a fraction of the screen
  bool on = false;     // Focus: focused; Pause: paused; Offline: offline
  platform::AdOutcome ad = platform::AdOutcome::Completed;
  platform::InputEvent input;  // Input: a recorded input event
};

}  // namespace app
