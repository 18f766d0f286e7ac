#pragma once
// Runs the coroutines and delayed calls (Invoke) of every behaviour of one World.
//
// Slots live in one vector and are reused (object pool): a waiting coroutine costs one
// slot and its frame, and checking or resuming it allocates nothing. The World ticks
// the scheduler twice a frame: after Update (Phase::Update) and at the very end
// (Phase::EndOfFrame).
//
// Lifetime rules: coroutines stop when their object is deactivated or destroyed
// (StopAllFor / ForgetBehaviour); delayed calls survive deactivation, like the classic
// engine's Invoke, and are dropped only when the behaviour is destroyed or the call is
// cancelled. A coroutine stopped while it runs (it deactivates its own object, say)
// is destroyed as soon as it next suspends.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class Behaviour;
struct TimeState;

enum class WaitKind : uint8_t { Running, NextFrame, EndOfFrame, GameTime, RealTime, Until, While };

class CoroutineScheduler {
 public:
  enum class Phase { Update, EndOfFrame };

  explicit CoroutineScheduler(const TimeState& time);
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  void Tick(Phase phase);

  // Takes ownership of c and runs it at once up to its first wait.
  CoroutineHandle Start(Behaviour& owner, Coroutine c);
  void Stop(CoroutineHandle h);
  bool IsRunning(CoroutineHandle h) const;
  // Coroutines only: the object was deactivated, or StopAllCoroutines.
  void StopAllFor(const Behaviour* owner);
  // Coroutines and delayed calls: the behaviour is being destroyed.
  void ForgetBehaviour(const Behaviour* owner);

  // Calls fn after delay seconds of game time, then every repeatRate seconds when
  // repeatRate > 0. An empty key is an unnamed call (cancelled only by CancelAll).
  void Invoke(Behaviour& owner, std::string_view key, std::function<void()> fn, float delay, float repeatRate = 0);
  void CancelInvoke(const Behaviour* owner, std::string_view key);
  void CancelAllInvokes(const Behaviour* owner);
  bool IsInvoking(const Behaviour* owner, std::string_view key) const;
  bool IsInvokingAny(const Behaviour* owner) const;

  size_t RunningCount() const { return slots_.size() - freeSlots_.size(); }

  // Called by the awaitables of CoroutineWaits.h.
  void Park(uint32_t slot, Coroutine::Handle leaf, WaitKind kind, float seconds, const std::function<bool()>* pred);
  // Called by Coroutine's awaiters.
  void SetLeaf(uint32_t slot, Coroutine::Handle leaf) { slots_[slot].leaf = leaf; }
  bool ShouldContinue(uint32_t slot) const { return !slots_[slot].stopRequested; }
  void Fail(uint32_t slot) { slots_[slot].stopRequested = true; }

 private:
  struct Slot {
    Coroutine::Handle root;
    Coroutine::Handle leaf;  // the innermost coroutine of the chain, the one to resume
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw = nullptr;  // identity, valid to compare after death
    uint32_t generation = 1;
    WaitKind wait = WaitKind::Running;
    bool running = false;
    bool stopRequested = false;
    int64_t stamp = 0;  // frame (or end-of-frame tick) of the suspension
    double deadline = 0;
    const std::function<bool()>* predicate = nullptr;
  };
  struct PendingInvoke {
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw = nullptr;  // null: cancelled
    std::string key;
    double due = 0;
    float repeatRate = 0;
    int64_t stamp = 0;
    std::function<void()> fn;
  };

  bool Ready(const Slot& s, Phase phase) const;
  void Resume(uint32_t index);
  void StopSlot(uint32_t index);
  void FreeSlot(uint32_t index);
  void RunInvokes();
  template <class Pred>
  void CancelInvokesWhere(Pred&& pred);

  const TimeState& time_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<PendingInvoke> invokes_;
  int64_t endOfFrameTicks_ = 0;
};

}  // namespace engine
