#pragma once
// The outer half of the Game Loop: one Step() is one frame. It answers the window's
// events (quit, focus, background, resize; mouse, touches and keys go to Input), measures
// the frame time and runs the frame the host gave it. Run() calls Step() until it
// returns false: in a plain loop on the desktop and headless, once per animation frame
// in a browser, where the page owns the loop.
#include <chrono>
#include <functional>

union SDL_Event;

namespace engine {
class World;
}

namespace platform {

class HostLoop {
 public:
  // One frame of the game, given its length in seconds; false ends the run.
  using Frame = std::function<bool(float dt)>;
  // After the window changed size, before the frame that draws at the new size.
  using Resized = std::function<void()>;
  // What the host does once the frames have ended; its answer is the exit status.
  using Finish = std::function<int()>;

  struct Settings {
    bool pumpEvents = false;  // a window exists, so SDL has events to answer
    bool liveInput = true;    // false when the run brings its own input (a replay)
    bool fixedDt = false;     // every frame lasts fixedFrame, whatever the wall clock says
    float fixedFrame = 1.0f / 60.0f;
  };

  HostLoop(engine::World& world, Settings settings, Frame frame, Resized resized = {});

  // Answers the pending events, then runs one frame (also the one in which the user
  // asked to quit). False when the run should end.
  bool Step();
  // Steps until a frame returns false, then finishes. On the desktop it returns the
  // finish's status. In a browser it does not return: the stack is unwound back to
  // the page (no destructors run) and reused, the frames come from the page's
  // animation frames and the finish ends the module. So the loop and everything its
  // frames use must live on the heap.
  int Run(Finish finish);

 private:
  // What Step() does with one event; false when it asks to quit.
  bool Answer(const SDL_Event& event);

  engine::World& world_;
  Settings settings_;
  Frame frame_;
  Resized resized_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace platform
