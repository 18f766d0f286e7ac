#pragma once
// Handles to running tweens, with a fluent set-up:
//
//   engine::Tweens().DOMove(transform(), {0, 3}, 0.5f)
//       .SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo)
//       .OnComplete([this] { ... });
//
// A handle is a small value (manager, slot, generation). Once its tween has finished
// or been killed the slot's generation moves on and every call on the handle does
// nothing, so keeping one across frames is always safe. Settings apply from the next
// update, so set them right after creating the tween.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/TweenCore.h"

namespace engine {

class TweenManager;

class TweenHandleBase {
 public:
  // Alive: not yet finished or killed (a paused tween is alive).
  bool IsActive() const { return Core() != nullptr; }
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const TweenHandleBase& o) const {
    return mgr_ == o.mgr_ && index_ == o.index_ && generation_ == o.generation_;
  }

  // complete: jump to the end and fire OnComplete first. Then OnKill. Tweens inside a
  // sequence are killed with their sequence only.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // One loop, or every loop with includeLoops (infinity for infinite loops); no delay.
  float Duration(bool includeLoops = true) const;
  // Seconds played, including the delay.
  float Elapsed() const;

 protected:
  TweenHandleBase() = default;
  TweenHandleBase(TweenManager* m, uint32_t index, uint32_t generation)
      : mgr_(m), index_(index), generation_(generation) {}
  // The tween's state, or null when the handle is stale.
  detail::TweenCore* Core() const;

  TweenManager* mgr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;

 private:
  friend class TweenManager;
  friend class Sequence;
};

// Settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandleBase {
 public:
  // Default: OutQuad.
  Self& SetEase(Ease e) { return Set([e](detail::TweenCore& c) { c.ease = e; }); }
  // loops: how many times to play (-1: forever; inside a sequence -1 plays once).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([=](detail::TweenCore& c) {
      c.loops = loops == 0 ? 1 : loops;
      c.loopType = type;
    });
  }
  Self& SetDelay(float seconds) { return Set([=](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
  // true: real time, ignoring Time.timeScale (menus, pop-ups).
  Self& SetUpdate(bool unscaled) { return Set([=](detail::TweenCore& c) { c.unscaled = unscaled; }); }
  // The end value is an offset from the start value.
  Self& SetRelative(bool on = true) { return Set([=](detail::TweenCore& c) { c.relative = on; }); }
  // The object whose destruction stops the tween and that Kill(target) finds.
  Self& SetTarget(Object* target) {
    return Set([=](detail::TweenCore& c) {
      c.target = target;
      c.life = target ? target->lifeToken() : nullptr;
    });
  }
  Self& OnComplete(std::function<void()> fn) { return SetCallback(&detail::TweenCore::onComplete, std::move(fn)); }
  Self& OnUpdate(std::function<void()> fn) { return SetCallback(&detail::TweenCore::onUpdate, std::move(fn)); }
  Self& OnKill(std::function<void()> fn) { return SetCallback(&detail::TweenCore::onKill, std::move(fn)); }

 protected:
  using TweenHandleBase::TweenHandleBase;

 private:
  template <class F>
  Self& Set(F&& f) {
    if (detail::TweenCore* c = Core()) f(*c);
    return static_cast<Self&>(*this);
  }
  Self& SetCallback(std::function<void()> detail::TweenCore::*member, std::function<void()> fn) {
    if (detail::TweenCore* c = Core()) (c->*member) = std::move(fn);
    return static_cast<Self&>(*this);
  }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenManager;
  using TweenSettings::TweenSettings;
};

// A timeline of tweens and callbacks. Fill it before it first updates (the frame it
// was made in); a sequence placed inside another must be filled before that too.
// Callbacks fire when the playhead crosses them, in either direction of a yoyo.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandleBase& t);           // after everything so far
  Sequence& Join(const TweenHandleBase& t);             // with the last added item
  Sequence& Insert(float at, const TweenHandleBase& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);             // shifts everything later
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  friend class TweenManager;
  using TweenSettings::TweenSettings;
  // The sequence, if it may still be filled.
  detail::TweenCore* Editable() const;
  void AddTween(float at, const TweenHandleBase& t);
};

}  // namespace engine
