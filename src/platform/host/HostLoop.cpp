/*
 * Turns one pass of the host into one frame: Step drains SDL's events through Answer, works out
 * the frame length and calls the frame callback. Answer passes events to input, then pause and
 * focus changes to the world and size changes to the resize callback. Time is measured from the
 * previous Step, or from construction for the first one.
 */
#include "platform/host/HostLoop.h"

#include <SDL.h>

#include "engine/World.h"
#include "platform/input/SdlEvents.h"

namespace platform {

HostLoop::HostLoop(engine::World& world, Settings settings, Frame frame, Resized resized)
    : world_(world),
      settings_(settings),
      frame_(std::move(frame)),
      resized_(std::move(resized)),
      last_(std::chrono::steady_clock::now()) {}

bool HostLoop::Step() {
  bool running = true;
  if (settings_.pumpEvents) {
    SDL_Event e;
    // Draining goes on after a quit event, so the last frame still sees the events behind it.
    while (SDL_PollEvent(&e))
      if (!Answer(e)) running = false;
  }
  float dt = settings_.fixedFrame;
  if (!settings_.fixedDt) {
    const auto now = std::chrono::steady_clock::now();
    dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // Two equal clock readings would give a frame of zero length; the fixed length stands in.
    if (dt <= 0) dt = settings_.fixedFrame;
  }
  // The frame call comes first because && skips its right side: the other way round, a quit would
  // drop the last frame.
  return frame_(dt) && running;
}

// Input sees every event first (it lifts what is held when the window goes away); the
// window and application events then reach the world.
bool HostLoop::Answer(const SDL_Event& e) {
  if (settings_.liveInput) HandleSdlEvent(e);
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      world_.SendApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      world_.SendApplicationPause(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world_.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: world_.SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: world_.SendApplicationPause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (resized_) resized_();
          break;
        default: break;
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace platform
