/*
 * Sorts SDL events by type and forwards them as Input or Device calls. Mouse positions pass
 * through MouseToScreen and WindowToScreen, finger positions through FingerToScreen, so both
 * arrive in the same bottom-left pixel space. No state is kept here between events: each position
 * is converted with the sizes in force when it is handled.
 */
#include "platform/input/SdlEvents.h"

#include <SDL.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// An id SDL does not know gives a null window. Both sizes then stay 0 and WindowToScreen falls
// back to a scale of 1.
engine::Vec2 MouseToScreen(Uint32 windowId, int x, int y) {
  int windowW = 0, windowH = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowW, &windowH);
  return WindowToScreen(static_cast<float>(x), static_cast<float>(y), windowW, windowH,
                        Device::screenWidth(), Device::screenHeight());
}

// Finger positions come normalised to [0, 1] from the top-left corner.
engine::Vec2 FingerToScreen(float x, float y) {
  // On a 1000 by 2000 drawable, a finger at (0.25, 0.1) becomes (250, 1800).
  return {x * static_cast<float>(Device::screenWidth()), (1.0f - y) * static_cast<float>(Device::screenHeight())};
}

// Writes key only when it returns true, so callers must test the result before using it.
bool MapKey(SDL_Scancode code, KeyCode& key) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      key = KeyCode::Escape;
      return true;
    case SDL_SCANCODE_SPACE:
      key = KeyCode::Space;
      return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      key = KeyCode::Return;
      return true;
    default:
      return false;
  }
}

bool HandleMouseButton(const SDL_MouseButtonEvent& b) {
  if (b.which == SDL_TOUCH_MOUSEID) return false;
  const bool down = b.type == SDL_MOUSEBUTTONDOWN;
  switch (b.button) {
    case SDL_BUTTON_LEFT: {
      // The event's own position is used, so a click lands correctly even if no motion event came
      // before it.
      const engine::Vec2 p = MouseToScreen(b.windowID, b.x, b.y);
      Input::InjectPointer(down ? PointerPhase::Down : PointerPhase::Up, p.x, p.y);
      return true;
    }
    case SDL_BUTTON_RIGHT:
      Input::InjectMouseButton(1, down);
      return true;
    case SDL_BUTTON_MIDDLE:
      Input::InjectMouseButton(2, down);
      return true;
    default:
      return false;
  }
}

bool HandleFinger(const SDL_TouchFingerEvent& f) {
  if (f.touchId == SDL_MOUSE_TOUCHID) return false;
  // HandleSdlEvent passes on three finger event types, so what is neither down nor up here is a
  // motion.
  const PointerPhase phase = f.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : f.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
  const engine::Vec2 p = FingerToScreen(f.x, f.y);
  Input::InjectFinger(f.fingerId, phase, p.x, p.y);
  return true;
}

}  // namespace

engine::Vec2 WindowToScreen(float x, float y, int windowW, int windowH, int pixelW, int pixelH) {
  // The two axes scale separately. An 800 by 600 window over a 1600 by 1200 drawable gives a scale
  // of 2 on both, so the window point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
  const float sx = windowW > 0 && pixelW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
  const float sy = windowH > 0 && pixelH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
  // Without a drawable height sy is 1, so y is flipped within the window height instead.
  const float height = pixelH > 0 ? static_cast<float>(pixelH) : static_cast<float>(windowH) * sy;
  return {x * sx, height - y * sy};
}

bool HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      const engine::Vec2 p = MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y);
      Input::InjectMouseMove(p.x, p.y);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode key{};
      // A held key keeps sending SDL_KEYDOWN with repeat set. Dropping those leaves one press for
      // each time the key goes down.
      if (event.key.repeat != 0 || !MapKey(event.key.keysym.scancode, key)) return false;
      Input::InjectKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      Input::InjectReleaseAll();
      return false;  // the host may want focus changes too
    case SDL_APP_WILLENTERBACKGROUND:
      Input::InjectReleaseAll();
      return false;
    case SDL_APP_LOWMEMORY:
      Device::NotifyLowMemory();
      return true;
    default:
      return false;
  }
}

}  // namespace platform
