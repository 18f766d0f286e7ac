#pragma once
// The outer half of the Game Loop: one Step() is one frame. It answers the window's
// events (quit, focus, background, resize; mouse, touches and keys go to Input), measures
// the frame time and runs the frame the host gave it. A desktop or headless loop calls
// Step() until it returns false; a browser main loop would call it once per animation
// frame.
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
