#pragma once
// Touches, mouse buttons and keys as the game scripts read them, once per frame.
//
// Screen positions are in pixels of the drawable, origin at the bottom-left corner,
// y up: the convention the camera's screen-to-world conversion expects. Input does not
// convert to world space itself; callers pass positions to the camera.
//
// Every source (SDL events through HandleSdlEvent, automation through the Inject
// calls, replays) goes into one event queue. BeginFrame applies the queue, so a
// frame sees a stable state, and EndFrame retires edges and ended touches. A press
// and release of the same pointer or key that arrive in the same frame are spread
// over two frames, so no tap is lost between two reads.
//
// The mouse is the first touch on desktop: while its left button is held it is
// exactly one touch. A finger on a touch screen is a touch and also drives mouse
// button 0, as phones do for scripts that only read the mouse.
#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = -1;
  engine::Vec2 position;       // screen pixels
  engine::Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Ended;
};

// The back key is Escape; the Android back button arrives as Escape too.
enum class KeyCode { Escape, Space, Return };

enum class PointerPhase { Down, Move, Up };

// One call of an Inject function as a recorder sees it; injecting the same events
// before the same frames reproduces the input exactly (replays).
struct InputEvent {
  enum class Kind { Pointer, Finger, MouseButton, MouseMove, Key, ReleaseAll };
  Kind kind = Kind::Pointer;
  int64_t finger = 0;  // Finger: the source's own finger number
  PointerPhase phase = PointerPhase::Move;
  float x = 0, y = 0;
  int index = 0;  // MouseButton: the button; Key: the KeyCode's value
  bool down = false;
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  // Touches held this frame, including those that ended this frame (phase Ended).
  static int touchCount();
  // index in [0, touchCount()); any other index yields a Touch with fingerId -1.
  static Touch GetTouch(int index);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);  // pressed this frame
  static bool GetMouseButtonUp(int button);    // released this frame
  static engine::Vec2 mousePosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Host, once per frame: BeginFrame before the world step, EndFrame after it.
  static void BeginFrame();
  static void EndFrame();

  // The desktop mouse's left button, as automation and replays drive it.
  static void InjectPointer(PointerPhase phase, float x, float y);
  // A touch-screen finger; id is the source's own finger number.
  static void InjectFinger(int64_t id, PointerPhase phase, float x, float y);
  // Other mouse buttons (1, 2); button 0 goes through InjectPointer.
  static void InjectMouseButton(int button, bool down);
  // Moves the mouse without a button (hover); only mousePosition changes.
  static void InjectMouseMove(float x, float y);
  static void InjectKey(KeyCode key, bool down);
  // One press of the back key: down this frame, up the next.
  static void InjectBack();

  // Lifts everything held, for when the window loses focus or the app goes to the
  // background and the matching releases will never arrive.
  static void InjectReleaseAll();

  // Sees every injected event before it is queued (one observer; empty to stop).
  using Observer = std::function<void(const InputEvent&)>;
  static void SetObserver(Observer observer);
  // Injects an observed event again, through the matching Inject call.
  static void Inject(const InputEvent& event);

  // Forgets every touch, key and queued event (tests, scene resets).
  static void Reset();
};

}  // namespace platform
