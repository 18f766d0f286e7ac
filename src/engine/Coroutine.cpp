/*
 * Passes control along a chain of nested coroutines that share one scheduler slot: awaiting a
 * child makes it the slot's leaf and runs it, and its normal end makes the parent the leaf again.
 */
#include "engine/Coroutine.h"

#include <exception>
#include <stdexcept>

#include "engine/CoroutineScheduler.h"
#include "engine/CrashReporter.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) const noexcept {
  promise_type& p = h.promise();
  if (p.parent && p.scheduler && p.scheduler->ShouldContinue(p.slot)) {
    p.scheduler->SetLeaf(p.slot, p.parent);
    return p.parent;
  }
  // A root that ended, or a chain that was stopped: control returns to the scheduler,
  // which destroys the root frame.
  return std::noop_coroutine();
}

Coroutine::Handle Coroutine::ChildAwaiter::await_suspend(Handle parent) const noexcept {
  promise_type& child_promise = child.promise();
  promise_type& parent_promise = parent.promise();
  child_promise.scheduler = parent_promise.scheduler;
  child_promise.slot = parent_promise.slot;
  child_promise.parent = parent;
  if (parent_promise.scheduler) parent_promise.scheduler->SetLeaf(parent_promise.slot, child);
  return child;
}

void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    CrashReporter::RecordException("coroutine", e);
  } catch (...) {
    CrashReporter::Record("coroutine", "unknown exception");
  }
  // Marks the slot as stopped, so FinalAwaiter does not resume the parent: control falls back to
  // the scheduler, which destroys the whole chain from its root.
  if (scheduler) scheduler->Fail(slot);
}

}  // namespace engine
