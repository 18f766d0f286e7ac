#pragma once
// Turns SDL events into Input and Device events. The host calls HandleSdlEvent for
// every event it polls; it returns true when the event was taken. Losing focus or
// going to the background lifts everything held (the releases would never come),
// but those events are still left to the host (false).
//
// SDL mirrors input both ways: touches also arrive as mouse events (which ==
// SDL_TOUCH_MOUSEID) and, where the hint is on, the mouse also arrives as touches
// (touchId == SDL_MOUSE_TOUCHID). Both mirrors are ignored, so a finger is one
// touch and a held mouse button is one touch, never two.
#include "engine/Math.h"

union SDL_Event;

namespace platform {

bool HandleSdlEvent(const SDL_Event& event);

// Window coordinates (origin top-left, window units) to screen pixels (origin
// bottom-left, drawable pixels). With an unknown window size the units are taken
// as pixels.
engine::Vec2 WindowToScreen(float x, float y, int windowW, int windowH, int pixelW, int pixelH);

}  // namespace platform
