/*
 * Carries out calls on tween handles and lays out sequences. Handle calls look up live state
 * through the manager and, when the handle is stale, do nothing or return a neutral value. A
 * sequence keeps two cursors: duration, its end, where Append places items, and lastItemAt, where
 * Join does. The order of building calls therefore decides the timing.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/TweenManager.h"

namespace engine {

using detail::TweenCore;

TweenCore* TweenHandleBase::Core() const { return mgr_ ? mgr_->Resolve(index_, generation_) : nullptr; }

bool TweenHandleBase::IsPlaying() const {
  const TweenCore* c = Core();
  return c && !c->paused;
}

void TweenHandleBase::Kill(bool complete) {
  if (TweenCore* c = Core(); c && !c->nested) mgr_->KillCore(*c, complete);
}

void TweenHandleBase::Pause() {
  if (TweenCore* c = Core()) c->paused = true;
}

void TweenHandleBase::Play() {
  if (TweenCore* c = Core()) c->paused = false;
}

float TweenHandleBase::Duration(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c) return 0;
  if (!includeLoops) return c->duration;
  if (c->loops < 0) return std::numeric_limits<float>::infinity();
  return c->duration * static_cast<float>(std::max(1, c->loops));
}

float TweenHandleBase::Elapsed() const {
  const TweenCore* c = Core();
  return c ? static_cast<float>(c->elapsed) : 0;
}

// ---------------------------------------------------------------- sequences

TweenCore* Sequence::Editable() const {
  // Closed once started or nested, because a parent sequence has already measured this one's
  // length.
  TweenCore* c = Core();
  return c && !c->started && !c->nested ? c : nullptr;
}

void Sequence::AddTween(float at, const TweenHandleBase& t) {
  TweenCore* seq = Editable();
  // An index and generation mean something only to the manager that issued them, so tweens of
  // another manager are ignored.
  TweenCore* child = t.mgr_ == mgr_ ? t.Core() : nullptr;
  if (!seq || !child || child == seq || child->nested) return;
  at = std::max(0.0f, at);
  child->nested = true;
  child->elapsed = 0;
  seq->items.push_back({child->self, at, nullptr});
  seq->lastItemAt = at;
  // Measured once, so the child's delay and loops must be set before it is added. Delay 0.5,
  // duration 1 and 2 loops give 2.5; placed at 3, the sequence reaches at least 5.5.
  const float childLength = child->delay + child->duration * static_cast<float>(std::max(1, child->loops));
  seq->duration = std::max(seq->duration, at + childLength);
}

Sequence& Sequence::Append(const TweenHandleBase& t) {
  if (const TweenCore* seq = Editable()) AddTween(seq->duration, t);
  return *this;
}

// Appending 1 s, joining 2 s and appending again starts the tweens at 0, 0 and 2.
Sequence& Sequence::Join(const TweenHandleBase& t) {
  if (const TweenCore* seq = Editable()) AddTween(seq->lastItemAt, t);
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandleBase& t) {
  AddTween(at, t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves; a Join after the interval still lines up with the last item, not with the
  // gap.
  if (TweenCore* seq = Editable()) seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenCore* seq = Editable();
  if (!seq || seconds <= 0) return *this;
  for (auto& item : seq->items) item.at += seconds;
  seq->lastItemAt += seconds;
  seq->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (const TweenCore* seq = Editable()) InsertCallback(seq->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  TweenCore* seq = Editable();
  if (!seq || !fn) return *this;
  at = std::max(0.0f, at);
  seq->items.push_back({0, at, std::move(fn)});
  // A callback has no length but becomes the last item, so a following Join starts at its time.
  seq->lastItemAt = at;
  seq->duration = std::max(seq->duration, at);
  return *this;
}

}  // namespace engine
