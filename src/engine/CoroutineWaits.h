#pragma once
// What a coroutine can wait for. Each is a small value that may be kept and shared
// (the game's store of common waits): awaiting one records the deadline or condition in
// the awaiting coroutine's scheduler slot, never in the wait object.
//
// Every wait lasts at least until the next frame, except WaitForEndOfFrame, which
// resumes at the end of the current frame (after LateUpdate). Conditions are checked
// once per frame after Update.
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

struct WaitAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaitable {
  void await_suspend(Coroutine::Handle h) const;
};

struct WaitForEndOfFrame : WaitAwaitable {
  void await_suspend(Coroutine::Handle h) const;
};

// Game time: scaled by Time.timeScale, so nothing elapses while the game is paused.
struct WaitForSeconds : WaitAwaitable {
  float seconds = 0;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Coroutine::Handle h) const;
};

// Real time: ignores the time scale (menus, toasts, tutorials).
struct WaitForSecondsRealtime : WaitAwaitable {
  float seconds = 0;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Coroutine::Handle h) const;
};

// Resumes on the first frame the predicate returns true. The predicate must outlive
// the wait (it lives in this object, which the co_await keeps alive).
struct WaitUntil : WaitAwaitable {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Coroutine::Handle h) const;
};

// Resumes on the first frame the predicate returns false.
struct WaitWhile : WaitAwaitable {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Coroutine::Handle h) const;
};

}  // namespace engine
