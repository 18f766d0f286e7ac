/*
 * Turns each wait into a Park call on the scheduler slot of the awaiting coroutine.
 */
#include "engine/CoroutineWaits.h"

#include "engine/CoroutineScheduler.h"

namespace engine {

namespace {
void Park(Coroutine::Handle h, WaitKind kind, float seconds = 0, const std::function<bool()>* pred = nullptr) {
  Coroutine::promise_type& p = h.promise();
  // The handle passed is the innermost coroutine, so it becomes the slot's leaf. The promise must
  // already have its scheduler, set by Start or by the awaiting parent.
  p.scheduler->Park(p.slot, h, kind, seconds, pred);
}
}  // namespace

void NextFrame::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::NextFrame); }
void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::EndOfFrame); }
void WaitForSeconds::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::GameTime, seconds); }
void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::RealTime, seconds); }
void WaitUntil::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::Until, 0, &predicate); }
void WaitWhile::await_suspend(Coroutine::Handle h) const { Park(h, WaitKind::While, 0, &predicate); }

}  // namespace engine
