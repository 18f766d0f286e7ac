#pragma once
// C++20 coroutines owned by a behaviour, in the style game scripts expect:
//
//   engine::Coroutine Blink() {
//     for (int i = 0; i < 3; ++i) {
//       co_await engine::WaitForSeconds(0.2f);  // game time, stops while timeScale is 0
//       co_await engine::NextFrame{};
//     }
//     co_await FadeOut();                       // resumes when FadeOut has finished
//   }
//   handle_ = StartCoroutine(Blink());
//
// A Coroutine does nothing until it is started (Behaviour::StartCoroutine runs it at
// once up to its first wait) or awaited by a running coroutine. The scheduler owns it
// from then on; a behaviour's coroutines are destroyed when its object is deactivated
// or destroyed, so a body never resumes on a dead behaviour. Waits are plain values:
// one WaitForSeconds may be awaited by many coroutines at once, each await computes
// its own deadline. See CoroutineWaits.h.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class CoroutineScheduler;

// Names a started coroutine for StopCoroutine. A handle of a finished or stopped
// coroutine is inert (its slot generation has moved on).
struct CoroutineHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no coroutine
  explicit operator bool() const { return generation != 0; }
};

class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Resumes the awaiting coroutine (symmetric transfer) when a nested one ends.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    CoroutineScheduler* scheduler = nullptr;
    uint32_t slot = 0;
    Handle parent;  // the coroutine awaiting this one, if nested

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Reported to the crash reporter; the whole chain of the coroutine then stops.
    void unhandled_exception();
  };

  // `co_await Other();` runs Other inside the same scheduler slot.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    Handle await_suspend(Handle parent) const noexcept;
    void await_resume() const noexcept {}
  };

  Coroutine() = default;
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (h_) h_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(h_); }
  ChildAwaiter operator co_await() const& noexcept { return {h_}; }
  ChildAwaiter operator co_await() const&& noexcept { return {h_}; }

 private:
  friend class CoroutineScheduler;
  explicit Coroutine(Handle h) : h_(h) {}
  Handle Release() { return std::exchange(h_, {}); }
  Handle h_;
};

}  // namespace engine
