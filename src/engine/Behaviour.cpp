/*
 * Forwards a behaviour's requests to its world: enabling goes to the lifecycle code, coroutines
 * and delayed calls to the world's scheduler. The behaviour passes itself along as the owner,
 * which is how its work is found again to be stopped or queried.
 */
#include "engine/Behaviour.h"

#include "engine/CoroutineScheduler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool on) {
  // Setting the same state again returns early, so the world syncs only on a real change.
  if (enabled_ == on) return;
  enabled_ = on;
  world().SyncBehaviour(this);
}

// Reads the delivered state, not enabled_, which may be true on an inactive object.
bool Behaviour::isActiveAndEnabled() const { return live_; }

CoroutineHandle Behaviour::StartCoroutine(Coroutine c) {
  // Only the object's activity counts here, so a disabled behaviour can still start one.
  if (isDestroyed() || !gameObject().activeInHierarchy()) {
    Log::Warning("coroutine not started: '{0}' is inactive", gameObject().name());
    return {};
  }
  return world().coroutines().Start(*this, std::move(c));
}

void Behaviour::StopCoroutine(CoroutineHandle h) { world().coroutines().Stop(h); }

void Behaviour::StopAllCoroutines() { world().coroutines().StopAllFor(this); }

// A call without a name is stored under an empty key.
void Behaviour::Invoke(std::function<void()> fn, float delaySeconds) { Invoke({}, std::move(fn), delaySeconds); }

void Behaviour::Invoke(std::string_view key, std::function<void()> fn, float delaySeconds) {
  if (!isDestroyed()) world().coroutines().Invoke(*this, key, std::move(fn), delaySeconds);
}

void Behaviour::InvokeRepeating(std::string_view key, std::function<void()> fn, float delaySeconds,
                                float repeatRate) {
  // Differs from a single call only in passing the repeat interval.
  if (!isDestroyed()) world().coroutines().Invoke(*this, key, std::move(fn), delaySeconds, repeatRate);
}

void Behaviour::CancelInvoke() { world().coroutines().CancelAllInvokes(this); }

void Behaviour::CancelInvoke(std::string_view key) { world().coroutines().CancelInvoke(this, key); }

bool Behaviour::IsInvoking() const { return world().coroutines().IsInvokingAny(this); }

bool Behaviour::IsInvoking(std::string_view key) const { return world().coroutines().IsInvoking(this, key); }

}  // namespace engine
