#pragma once
// The tween engine of one World (reach it with engine::Tweens() or World::tweens()).
//
// Generic tweens drive any value through a getter and a setter; the transform helpers
// and the UI layer's anchored-move, fade and fill tweens are built on To():
//
//   auto& tw = engine::Tweens();
//   tw.To<float>(image, [image] { return image->alpha; },
//                [image](float a) { image->alpha = a; }, 0.0f, 0.4f);  // fade
//   tw.DOScale(transform(), 1.2f, 0.3f).SetEase(engine::Ease::OutBack);
//   tw.DOPunchScale(transform(), {0.2f, 0.2f}, 0.2f);
//   engine::Sequence s = tw.NewSequence();
//   s.Append(tw.DOLocalMoveY(t, 1.5f, 1)).Join(tw.DOScale(t, 1, 0.4f)).AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//
// Start values are read when a tween starts (after its delay; in a sequence, when the
// playhead reaches it). A tween whose target object is destroyed stops silently: no
// OnComplete, no OnKill. For transform tweens the target is the transform's GameObject.
// Punch and shake add a decaying offset to the start value and end exactly on it.
//
// Storage is pooled in fixed blocks that never move, so running tweens allocate
// nothing per frame; a callback may create or kill tweens at any time. Tweens made
// during an update start on the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Transform;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Called by the World once a frame with game-time and real-time deltas.
  void Update(float dt, float unscaledDt);

  // Tweens the value read by getter() to endValue over duration seconds, writing it
  // with setter(value). T is float, Vec2 or Color. target (may be null) ties the tween
  // to an object's life and to Kill(target).
  template <class T, class Getter, class Setter>
  Tween To(Object* target, Getter getter, Setter setter, T endValue, float duration) {
    static_assert(std::is_invocable_v<Setter, T>, "setter must take the value");
    detail::TweenCore& c = Create(target, duration, TweenTraits<T>::kChannels);
    c.getter = [get = std::move(getter)]() { return TweenTraits<T>::Pack(static_cast<T>(get())); };
    c.setter = [set = std::move(setter)](const TweenValue& v) { set(TweenTraits<T>::Unpack(v)); };
    c.end = TweenTraits<T>::Pack(endValue);
    return HandleOf(c);
  }

  // Tweens from a given start value; onValue(value) receives every step.
  template <class T, class Setter>
  Tween Value(Object* target, T from, T to, float duration, Setter onValue) {
    static_assert(std::is_invocable_v<Setter, T>, "onValue must take the value");
    detail::TweenCore& c = Create(target, duration, TweenTraits<T>::kChannels);
    c.setter = [set = std::move(onValue)](const TweenValue& v) { set(TweenTraits<T>::Unpack(v)); };
    c.start = TweenTraits<T>::Pack(from);
    c.end = TweenTraits<T>::Pack(to);
    c.fixedStart = true;
    return HandleOf(c);
  }

  // Transform helpers. Rotations are degrees about z and are not wrapped (0 to 360
  // turns once).
  Tween DOMove(Transform& t, Vec2 to, float duration);
  Tween DOMoveX(Transform& t, float x, float duration);
  Tween DOMoveY(Transform& t, float y, float duration);
  Tween DOLocalMove(Transform& t, Vec2 to, float duration);
  Tween DOLocalMoveX(Transform& t, float x, float duration);
  Tween DOLocalMoveY(Transform& t, float y, float duration);
  Tween DOScale(Transform& t, Vec2 to, float duration);
  Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vec2{to, to}, duration); }
  Tween DORotate(Transform& t, float degrees, float duration);
  Tween DOLocalRotate(Transform& t, float degrees, float duration);

  // Punch: swings by `punch` away from the start and back, vibrato times, each swing
  // back past the start scaled by elasticity (0..1), decaying to the start.
  Tween DOPunchPosition(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween DOPunchRotation(Transform& t, float punch, float duration, int vibrato = 10, float elasticity = 1);
  // Shake: jumps between vibrato decaying random offsets up to strength; randomness is
  // how far (degrees) each step may turn from the opposite of the last. Local values.
  Tween DOShakePosition(Transform& t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90);
  Tween DOShakeScale(Transform& t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90);
  Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90);

  Sequence NewSequence();
  // Calls fn after delay seconds (game time, or real time with unscaled).
  Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

  // Kills every top-level tween whose target is target (completing them first when
  // complete is set); returns how many.
  int Kill(const Object* target, bool complete = false);
  int Kill(const Transform& t, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Alive top-level tweens and sequences.
  size_t ActiveCount() const;

 private:
  friend class TweenHandleBase;
  friend class Sequence;

  struct LoopPos {
    int64_t loop;
    double local;
  };

  detail::TweenCore& At(uint32_t index) const;
  detail::TweenCore* Resolve(uint32_t index, uint32_t generation) const;
  Tween HandleOf(const detail::TweenCore& c) { return Tween(this, c.self, c.generation); }
  void Grow();
  detail::TweenCore& Acquire();
  detail::TweenCore& Create(Object* target, float duration, int channels);
  Tween TransformTween(Transform& t, detail::TweenProperty property, TweenValue end, float duration,
                       uint8_t axisMask = 0b11);
  Tween Shaped(Transform& t, detail::TweenProperty property, detail::TweenShape shape, TweenValue amount,
               float duration, int vibrato, float param);

  void Advance(detail::TweenCore& c, float dt);
  void Render(detail::TweenCore& c, double pos);
  void RenderTweener(detail::TweenCore& c, double pos);
  void RenderSequence(detail::TweenCore& c, double pos);
  void RenderItems(detail::TweenCore& c, double from, double to);
  void Rewind(detail::TweenCore& c);
  void Startup(detail::TweenCore& c);
  void Apply(detail::TweenCore& c, float eased);
  TweenValue ReadCurrent(const detail::TweenCore& c) const;
  void Write(detail::TweenCore& c, const TweenValue& v);
  LoopPos Split(const detail::TweenCore& c, double played) const;
  static double FullDuration(const detail::TweenCore& c);

  void KillCore(detail::TweenCore& c, bool complete);
  void Finish(detail::TweenCore& c);
  void MarkDead(detail::TweenCore& c, bool fireKill);
  void Collect();
  void FreeTree(detail::TweenCore& c);
  template <class Pred>
  int KillWhere(bool complete, Pred&& pred);

  std::vector<std::unique_ptr<detail::TweenCore[]>> chunks_;
  uint32_t count_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // top-level update order
  uint32_t shakeSeed_ = 0;
};

// The current World's tweens.
TweenManager& Tweens();

}  // namespace engine
