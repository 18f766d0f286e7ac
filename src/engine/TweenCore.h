#pragma once
// Pooled state of one tween or sequence. Internal to TweenManager and the handles;
// game and UI code use Tween / Sequence (Tween.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Transform;

enum class LoopType : uint8_t { Restart, Yoyo };

// Up to four float channels: float, Vec2 or Color.
struct TweenValue {
  float v[4] = {0, 0, 0, 0};
};

// How a value type maps onto TweenValue channels.
template <class T>
struct TweenTraits;
template <>
struct TweenTraits<float> {
  static constexpr int kChannels = 1;
  static TweenValue Pack(float f) { return {{f, 0, 0, 0}}; }
  static float Unpack(const TweenValue& t) { return t.v[0]; }
};
template <>
struct TweenTraits<Vec2> {
  static constexpr int kChannels = 2;
  static TweenValue Pack(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
  static Vec2 Unpack(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};
template <>
struct TweenTraits<Color> {
  static constexpr int kChannels = 4;
  static TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
  static Color Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

namespace detail {

enum class TweenState : uint8_t { Free, Playing, Dead };
enum class TweenKind : uint8_t { Tweener, Sequence };
// What a tweener drives: a custom getter/setter pair or a transform property.
enum class TweenProperty : uint8_t { Custom, Position, LocalPosition, LocalScale, Rotation, LocalRotation };
// Offset shapes added to the start value; they end where they began.
enum class TweenShape : uint8_t { Lerp, Punch, Shake };

struct SequenceItem {
  uint32_t index = 0;  // child tween, unless callback is set
  float at = 0;
  std::function<void()> callback;
};

struct TweenCore {
  uint32_t self = 0;  // index in the pool
  uint32_t generation = 1;
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Tweener;
  TweenProperty property = TweenProperty::Custom;
  TweenShape shape = TweenShape::Lerp;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  uint8_t channels = 1;
  uint8_t axisMask = 0b11;  // which of x / y a transform tween writes
  bool nested = false;      // driven by a sequence, not by the manager
  bool paused = false;
  bool started = false;     // start value captured
  bool relative = false;
  bool fixedStart = false;  // start given, not read at start-up
  bool unscaled = false;
  bool completedOnce = false;
  int loops = 1;  // -1: infinite
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // position including the delay

  Object* target = nullptr;
  std::shared_ptr<detail::LifeToken> life;  // target's; dead target: the tween stops silently
  Transform* transform = nullptr;

  TweenValue start, end, change;
  int vibrato = 10;
  float elasticity = 1;   // punch: share of the swing back past the start
  float randomness = 90;  // shake: degrees of direction change between steps
  uint32_t seed = 0;

  std::function<TweenValue()> getter;
  std::function<void(const TweenValue&)> setter;
  std::function<void()> onComplete, onUpdate, onKill;

  // Sequences.
  std::vector<SequenceItem> items;
  float lastItemAt = 0;
  double prevLocal = -1;
  int64_t prevLoop = 0;
};

}  // namespace detail
}  // namespace engine
