#pragma once
// Automation scripts (--script FILE): one timed action a line, '#' starts a comment.
//
//   at 0.5 tap PlayButton        press and release the UI element of that object name
//   at 1 down 0.5 0.25           finger down; pixels, or fractions of the screen
//   at 1.5 move 300 400          (a number with a decimal point from 0 to 1 is a
//   at 4 up                       fraction), origin bottom-left, y up
//   at 5 back | focus out|in | pause | resume | offline | online
//   at 6 ad completed|skipped|failed   the outcome of the next test ad
//   at 7 screenshot shots/a.png | quit
//   at 8 kill                    the process ends at once by SIGKILL, as a crash or a
//                                force-stop does: nothing of the current frame is saved
//
// Times are simulated seconds since start and never go back.
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/Action.h"

namespace app {

class Script {
 public:
  // A script is typed by hand; anything larger is not one.
  static constexpr int kMaxMegabytes = 1;

  struct Parsed {
    std::vector<Action> actions;
    std::string error;  // "FILE:LINE: what is wrong"; empty on success
  };
  static Parsed Parse(std::string_view text, std::string_view fileName);
  static Parsed Load(const std::string& path);
};

}  // namespace app
