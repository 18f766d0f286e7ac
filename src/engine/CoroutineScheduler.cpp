/*
 * Keeps coroutines in reusable slots and delayed calls in a list, and decides on each tick which
 * of them go on. Start fills a slot and resumes it; the body runs until a wait calls Park, which
 * notes in the slot what it waits for, and Tick later tests that with Ready and resumes the leaf.
 * Bodies and callbacks can call back into the scheduler, so stopping a running coroutine or
 * cancelling a call only sets a mark, and the cleanup follows once control has returned.
 */
#include "engine/CoroutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace engine {

CoroutineScheduler::CoroutineScheduler(const TimeState& time) : time_(time) {
  slots_.reserve(256);
  freeSlots_.reserve(256);
  invokes_.reserve(64);
}

CoroutineScheduler::~CoroutineScheduler() {
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].root) FreeSlot(i);
}

void CoroutineScheduler::Tick(Phase phase) {
  if (phase == Phase::Update)
    RunInvokes();
  else
    ++endOfFrameTicks_;
  // Bounded by the size at the start: coroutines started during the tick have already
  // run up to their first wait.
  const auto n = static_cast<uint32_t>(slots_.size());
  for (uint32_t i = 0; i < n; ++i) {
    Slot& s = slots_[i];
    if (!s.root || s.running) continue;
    if (!s.owner) {
      StopSlot(i);  // its behaviour is gone; never resume on it
      continue;
    }
    // Resume may grow slots_ and leave s dangling, so nothing may use s after this call.
    if (Ready(s, phase)) Resume(i);
  }
}

bool CoroutineScheduler::Ready(const Slot& s, Phase phase) const {
  // Tick raises the counter before its loop. A wait parked at count 4 sees 5 and resumes; one
  // parked during that same tick is stamped 5 and waits for the next.
  if (s.wait == WaitKind::EndOfFrame) return phase == Phase::EndOfFrame && s.stamp < endOfFrameTicks_;
  if (phase != Phase::Update || s.stamp >= time_.frameCount) return false;
  switch (s.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return time_.time >= s.deadline;
    case WaitKind::RealTime: return time_.unscaledTime >= s.deadline;
    // An empty function counts as a met condition here and in While, so such a wait ends on the
    // next frame instead of throwing from the call.
    case WaitKind::Until: return !*s.predicate || (*s.predicate)();
    case WaitKind::While: return !*s.predicate || !(*s.predicate)();
    case WaitKind::Running:
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine c) {
  Coroutine::Handle h = c.Release();
  if (!h) return {};
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    // The free list can then take every slot without growing in a frame.
    freeSlots_.reserve(slots_.capacity());
  }
  Slot& s = slots_[index];
  s.root = h;
  s.leaf = h;
  s.owner = Ref<Behaviour>(&owner);
  s.ownerRaw = &owner;
  s.wait = WaitKind::Running;
  h.promise().scheduler = this;
  h.promise().slot = index;
  // Taken before Resume, because a body that ends without waiting frees the slot and raises its
  // generation. The caller then gets a handle that IsRunning already reports as false.
  CoroutineHandle handle{index, s.generation};
  Resume(index);
  return handle;
}

void CoroutineScheduler::Resume(uint32_t index) {
  {
    Slot& s = slots_[index];
    // While this is set, StopSlot only requests the stop, since a frame must not be destroyed
    // while it executes, and Tick passes the slot over.
    s.running = true;
    s.wait = WaitKind::Running;
    s.leaf.resume();
  }
  // The body may have started other coroutines, so the slot is looked up again.
  Slot& s = slots_[index];
  s.running = false;
  if (s.root.done() || s.stopRequested) FreeSlot(index);
}

void CoroutineScheduler::Park(uint32_t slot, Coroutine::Handle leaf, WaitKind kind, float seconds,
                              const std::function<bool()>* pred) {
  assert(slot < slots_.size());
  Slot& s = slots_[slot];
  s.leaf = leaf;
  s.wait = kind;
  s.predicate = pred;
  // End-of-frame waits are stamped with the tick counter, the others with the frame number; Ready
  // compares against the same clock. The deadline is absolute: 0.5 s of game time awaited at 10.0
  // gives 10.5.
  s.stamp = kind == WaitKind::EndOfFrame ? endOfFrameTicks_ : time_.frameCount;
  s.deadline = kind == WaitKind::GameTime   ? time_.time + seconds
               : kind == WaitKind::RealTime ? time_.unscaledTime + seconds
                                            : 0;
}

void CoroutineScheduler::Stop(CoroutineHandle h) {
  if (IsRunning(h)) StopSlot(h.slot);
}

bool CoroutineScheduler::IsRunning(CoroutineHandle h) const {
  // A slot whose stop is pending already counts as not running, even though its frame still
  // exists.
  return h && h.slot < slots_.size() && slots_[h.slot].generation == h.generation && slots_[h.slot].root &&
         !slots_[h.slot].stopRequested;
}

void CoroutineScheduler::StopSlot(uint32_t index) {
  Slot& s = slots_[index];
  if (s.running)
    s.stopRequested = true;  // destroyed when it next suspends
  else
    FreeSlot(index);
}

void CoroutineScheduler::FreeSlot(uint32_t index) {
  Slot& s = slots_[index];
  // The slot is cleared and its generation raised before the frame is destroyed, because
  // destructors of the body's locals may call the scheduler and must find the slot already free.
  // The root handle is kept in a local for that reason.
  Coroutine::Handle root = s.root;
  s.root = s.leaf = {};
  s.owner.reset();
  s.ownerRaw = nullptr;
  s.predicate = nullptr;
  s.running = false;
  s.stopRequested = false;
  s.wait = WaitKind::Running;
  ++s.generation;
  freeSlots_.push_back(index);
  // Destroying the root destroys every nested frame it is awaiting.
  root.destroy();
}

void CoroutineScheduler::StopAllFor(const Behaviour* owner) {
  // Compares the raw pointer, so slots are still found when the owner reference no longer
  // resolves.
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].root && slots_[i].ownerRaw == owner) StopSlot(i);
}

void CoroutineScheduler::ForgetBehaviour(const Behaviour* owner) {
  StopAllFor(owner);
  CancelAllInvokes(owner);
}

// ---------------------------------------------------------------- delayed calls

void CoroutineScheduler::Invoke(Behaviour& owner, std::string_view key, std::function<void()> fn, float delay,
                                float repeatRate) {
  if (!fn) return;
  PendingInvoke p;
  p.owner = Ref<Behaviour>(&owner);
  p.ownerRaw = &owner;
  p.key = std::string(key);
  p.due = time_.time + std::max(0.0f, delay);
  p.repeatRate = repeatRate;
  p.stamp = time_.frameCount;
  p.fn = std::move(fn);
  invokes_.push_back(std::move(p));
}

void CoroutineScheduler::RunInvokes() {
  // Calls added by a callback land beyond n and wait for a later tick. Entries are erased only
  // after the loop, so index i keeps naming the same call throughout.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    PendingInvoke& p = invokes_[i];
    if (!p.ownerRaw) continue;
    if (!p.owner) {
      p.ownerRaw = nullptr;
      continue;
    }
    if (p.stamp >= time_.frameCount || time_.time < p.due) continue;
    // Run from a local: the call may add invokes (moving the vector) or cancel this one.
    std::function<void()> fn = std::move(p.fn);
    // The next due time counts from the last due time, not from now, so a late call keeps its
    // rhythm and catches up once per tick: due 1.0 with rate 0.5, run at 2.2, becomes due 1.5 and
    // runs again next tick. A one-shot is marked cancelled before it runs, so IsInvoking is false
    // inside its own callback.
    if (p.repeatRate > 0)
      p.due += p.repeatRate;
    else
      p.ownerRaw = nullptr;
    fn();
    PendingInvoke& again = invokes_[i];
    // A repeating call gets its function back unless the callback cancelled it.
    if (again.ownerRaw && !again.fn) again.fn = std::move(fn);
  }
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.ownerRaw == nullptr; });
}

template <class Pred>
void CoroutineScheduler::CancelInvokesWhere(Pred&& pred) {
  // Only marks the entries: this may be called from a callback inside RunInvokes, where erasing
  // would shift the entries being walked.
  for (PendingInvoke& p : invokes_)
    if (p.ownerRaw && pred(p)) p.ownerRaw = nullptr;
}

void CoroutineScheduler::CancelInvoke(const Behaviour* owner, std::string_view key) {
  CancelInvokesWhere([&](const PendingInvoke& p) { return p.ownerRaw == owner && p.key == key; });
}

void CoroutineScheduler::CancelAllInvokes(const Behaviour* owner) {
  CancelInvokesWhere([&](const PendingInvoke& p) { return p.ownerRaw == owner; });
}

bool CoroutineScheduler::IsInvoking(const Behaviour* owner, std::string_view key) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.ownerRaw == owner && p.key == key; });
}

bool CoroutineScheduler::IsInvokingAny(const Behaviour* owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.ownerRaw == owner; });
}

}  // namespace engine
