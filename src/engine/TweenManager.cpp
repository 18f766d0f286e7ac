/*
 * Runs tweens stored in a pool of reusable slots. Creation functions take a slot and fill in its
 * settings, and Update moves each unpaused top-level tween forward, turns its position into an
 * eased value and writes that to a transform or setter. Sequences render their children themselves
 * at positions derived from their own playhead. Ending a tween only marks it dead and raises its
 * generation; Collect frees the slot at the end of Update. Code that runs user callbacks therefore
 * compares the generation afterwards to learn whether the tween was killed meanwhile.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

using detail::TweenCore;
using detail::TweenKind;
using detail::TweenProperty;
using detail::TweenShape;
using detail::TweenState;

namespace {
// Slots per block. At() splits an index by it: 300 is block 2, slot 44.
constexpr uint32_t kChunk = 128;

// A tween with no life token counts as alive, so target-less tweens are never stopped by this
// check.
bool TargetAlive(const TweenCore& c) { return !c.life || c.life->alive; }

// Calling an empty std::function throws, so unset callbacks are skipped here.
void Fire(const std::function<void()>& fn) {
  if (fn) fn();
}

// Repeatable noise in [0, 1): the same seed and k give the same number, so a shake's path can be
// recomputed every frame instead of stored. Keeping the top 24 bits lets the float hold the value
// exactly, so it cannot round up to 1.
float Hash01(uint32_t seed, uint32_t k) {
  uint32_t h = seed * 0x9E3779B9u ^ (k + 1) * 0x85EBCA6Bu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

// Decaying swing: vibrato half-waves, the back swings scaled by elasticity, 0 at both ends.
float PunchCurve(float e, int vibrato, float elasticity) {
  // With vibrato 2 and elasticity 0.5, e = 0.25 gives 0.75, and e = 0.75 gives -1 * 0.25 * 0.5 =
  // -0.125.
  float s = std::sin(kPi * static_cast<float>(vibrato) * e);
  float amp = 1 - e;
  return s * (s < 0 ? amp * elasticity : amp);
}

// Shake way-point k of n: 0 at both ends, else a decaying step roughly opposite the last.
Vec2 ShakePoint(const TweenCore& c, int k, int n) {
  if (k <= 0 || k >= n) return {};
  // Adding 180 degrees per step flips the direction, then noise turns it by up to randomness
  // either way. Hash key 0 picks the base direction of the whole shake; way-points use keys from 1
  // up, so the two do not collide.
  float degrees = Hash01(c.seed, 0) * 360 + 180.0f * static_cast<float>(k) +
                  (Hash01(c.seed, static_cast<uint32_t>(k)) * 2 - 1) * c.randomness;
  // For n = 10 this falls from 0.9 at k = 1 to 0.1 at k = 9.
  float decay = 1 - static_cast<float>(k) / static_cast<float>(n);
  float r = degrees * kDeg2Rad;
  return {std::cos(r) * decay, std::sin(r) * decay};
}

// An unmasked axis takes the transform's present value, not the tween's start, so an x tween and a
// y tween can run on one transform without undoing each other.
Vec2 Merge(Vec2 current, const TweenValue& v, uint8_t axisMask) {
  return {(axisMask & 1) ? v.v[0] : current.x, (axisMask & 2) ? v.v[1] : current.y};
}
}  // namespace

TweenManager& Tweens() { return World::Get().tweens(); }

TweenManager::TweenManager() {
  active_.reserve(1024);
  Grow();
}

TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------- pool

TweenCore& TweenManager::At(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }

// Returns null once the tween has ended, even if its slot already serves another tween: MarkDead
// raised the generation, so the handle's number no longer matches.
TweenCore* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
  if (index >= count_) return nullptr;
  TweenCore& c = At(index);
  return c.generation == generation && c.state == TweenState::Playing ? &c : nullptr;
}

// Adds one block. Only the block pointers move when chunks_ grows, so TweenCore references held
// further up the call stack stay valid.
void TweenManager::Grow() {
  const uint32_t base = count_;
  chunks_.push_back(std::make_unique<TweenCore[]>(kChunk));
  count_ += kChunk;
  // Room for every slot in both lists, so returning or listing a slot does not allocate later.
  free_.reserve(count_);
  if (active_.capacity() < count_) active_.reserve(count_);
  // Pushed from high to low because Acquire takes from the back: the lowest index of the block is
  // handed out first.
  for (uint32_t i = kChunk; i-- > 0;) {
    At(base + i).self = base + i;
    free_.push_back(base + i);
  }
}

// Takes a free slot, growing the pool if there is none, and lists it in active_. Tweens that later
// become nested are listed too, until Collect drops them.
TweenCore& TweenManager::Acquire() {
  if (free_.empty()) Grow();
  const uint32_t index = free_.back();
  free_.pop_back();
  TweenCore& c = At(index);
  // Fresh settings; the sequence item list keeps its capacity for reuse.
  const uint32_t generation = c.generation;
  // Moved out before the reset below, which would otherwise throw away the vector's storage. The
  // generation is carried over as well; resetting it to 1 could make an old handle match again.
  std::vector<detail::SequenceItem> items = std::move(c.items);
  c = TweenCore{};
  c.self = index;
  c.generation = generation;
  c.items = std::move(items);
  c.state = TweenState::Playing;
  active_.push_back(index);
  return c;
}

TweenCore& TweenManager::Create(Object* target, float duration, int channels) {
  TweenCore& c = Acquire();
  c.target = target;
  // Sharing the token keeps its alive flag readable after the object is gone. The target pointer
  // itself is only compared from here on, not followed.
  if (target) c.life = target->lifeToken();
  c.duration = std::max(0.0f, duration);
  c.channels = static_cast<uint8_t>(channels);
  return c;
}

Tween TweenManager::TransformTween(Transform& t, TweenProperty property, TweenValue end, float duration,
                                   uint8_t axisMask) {
  // Rotations use one channel, the other properties x and y.
  const bool rotation = property == TweenProperty::Rotation || property == TweenProperty::LocalRotation;
  TweenCore& c = Create(&t.gameObject(), duration, rotation ? 1 : 2);
  c.property = property;
  c.transform = &t;
  c.end = end;
  c.axisMask = axisMask;
  return HandleOf(c);
}

// Common part of punches and shakes. The amount travels in the end field, which Startup leaves
// untouched for these shapes, and param means elasticity for a punch but randomness for a shake.
Tween TweenManager::Shaped(Transform& t, TweenProperty property, TweenShape shape, TweenValue amount,
                           float duration, int vibrato, float param) {
  Tween h = TransformTween(t, property, amount, duration);
  TweenCore& c = At(h.index_);
  c.shape = shape;
  // Zero half-waves would make a punch flat, so at least one is kept.
  c.vibrato = std::max(1, vibrato);
  if (shape == TweenShape::Punch)
    c.elasticity = Clamp01(param);
  else
    c.randomness = Clamp(param, 0.0f, 180.0f);
  // A new seed per call gives shakes started together different paths.
  c.seed = ++shakeSeed_;
  return h;
}

// ---------------------------------------------------------------- creation

Tween TweenManager::DOMove(Transform& t, Vec2 to, float d) {
  return TransformTween(t, TweenProperty::Position, TweenTraits<Vec2>::Pack(to), d);
}
// The 0 for y is only a filler: the mask makes Startup replace it with the start value and Merge
// keep the current y.
Tween TweenManager::DOMoveX(Transform& t, float x, float d) {
  return TransformTween(t, TweenProperty::Position, TweenTraits<Vec2>::Pack({x, 0}), d, 0b01);
}
Tween TweenManager::DOMoveY(Transform& t, float y, float d) {
  return TransformTween(t, TweenProperty::Position, TweenTraits<Vec2>::Pack({0, y}), d, 0b10);
}
Tween TweenManager::DOLocalMove(Transform& t, Vec2 to, float d) {
  return TransformTween(t, TweenProperty::LocalPosition, TweenTraits<Vec2>::Pack(to), d);
}
Tween TweenManager::DOLocalMoveX(Transform& t, float x, float d) {
  return TransformTween(t, TweenProperty::LocalPosition, TweenTraits<Vec2>::Pack({x, 0}), d, 0b01);
}
Tween TweenManager::DOLocalMoveY(Transform& t, float y, float d) {
  return TransformTween(t, TweenProperty::LocalPosition, TweenTraits<Vec2>::Pack({0, y}), d, 0b10);
}
Tween TweenManager::DOScale(Transform& t, Vec2 to, float d) {
  return TransformTween(t, TweenProperty::LocalScale, TweenTraits<Vec2>::Pack(to), d);
}
Tween TweenManager::DORotate(Transform& t, float deg, float d) {
  return TransformTween(t, TweenProperty::Rotation, TweenTraits<float>::Pack(deg), d);
}
Tween TweenManager::DOLocalRotate(Transform& t, float deg, float d) {
  return TransformTween(t, TweenProperty::LocalRotation, TweenTraits<float>::Pack(deg), d);
}

Tween TweenManager::DOPunchPosition(Transform& t, Vec2 punch, float d, int vibrato, float elasticity) {
  return Shaped(t, TweenProperty::LocalPosition, TweenShape::Punch, TweenTraits<Vec2>::Pack(punch), d, vibrato,
                elasticity);
}
Tween TweenManager::DOPunchScale(Transform& t, Vec2 punch, float d, int vibrato, float elasticity) {
  return Shaped(t, TweenProperty::LocalScale, TweenShape::Punch, TweenTraits<Vec2>::Pack(punch), d, vibrato,
                elasticity);
}
Tween TweenManager::DOPunchRotation(Transform& t, float punch, float d, int vibrato, float elasticity) {
  return Shaped(t, TweenProperty::LocalRotation, TweenShape::Punch, TweenTraits<float>::Pack(punch), d, vibrato,
                elasticity);
}
Tween TweenManager::DOShakePosition(Transform& t, float d, Vec2 strength, int vibrato, float randomness) {
  return Shaped(t, TweenProperty::LocalPosition, TweenShape::Shake, TweenTraits<Vec2>::Pack(strength), d, vibrato,
                randomness);
}
Tween TweenManager::DOShakeScale(Transform& t, float d, Vec2 strength, int vibrato, float randomness) {
  return Shaped(t, TweenProperty::LocalScale, TweenShape::Shake, TweenTraits<Vec2>::Pack(strength), d, vibrato,
                randomness);
}
// With a single channel, Apply uses only the x part of each shake way-point as the angle offset.
Tween TweenManager::DOShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness) {
  return Shaped(t, TweenProperty::LocalRotation, TweenShape::Shake, TweenTraits<float>::Pack(strength), d, vibrato,
                randomness);
}

// Linear ease keeps the children's timing as laid out; another ease would warp the whole playhead
// in RenderSequence.
Sequence TweenManager::NewSequence() {
  TweenCore& c = Create(nullptr, 0, 0);
  c.kind = TweenKind::Sequence;
  c.ease = Ease::Linear;
  return Sequence(this, c.self, c.generation);
}

// A tween with no channels or setter whose duration is the wait, so only its completion has an
// effect. A delay of 0 or less calls fn on the next Update, not at once.
Tween TweenManager::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  TweenCore& c = Create(nullptr, delay, 0);
  c.ease = Ease::Linear;
  c.unscaled = unscaled;
  c.onComplete = std::move(fn);
  return HandleOf(c);
}

// ---------------------------------------------------------------- update

void TweenManager::Update(float dt, float unscaledDt) {
  // Bounded by the size at the start: tweens made by callbacks start next update.
  const size_t n = active_.size();
  // Loops by index, because a callback that creates a tween may reallocate active_ and would
  // invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    TweenCore& c = At(active_[i]);
    if (c.state != TweenState::Playing || c.nested || c.paused) continue;
    Advance(c, c.unscaled ? unscaledDt : dt);
  }
  // Slots are recycled only after the loop, so a tween killed by a callback still has valid
  // memory, with a changed generation, while the calls above it unwind.
  Collect();
}

void TweenManager::Advance(TweenCore& c, float dt) {
  if (!TargetAlive(c)) {
    MarkDead(c, false);  // silently: callbacks would reach a dead object
    return;
  }
  // A tween not yet started passes even with dt = 0, so one without a delay gets its first value
  // written while time stands still.
  if (dt <= 0 && c.started) return;  // paused by the time scale: nothing to redraw
  c.elapsed += std::max(0.0f, dt);
  const double full = FullDuration(c);
  const uint32_t generation = c.generation;
  // Capped at the full length, so a long frame lands exactly on the end. Callbacks run in here may
  // kill the tween, hence the generation check before Finish.
  Render(c, std::min(c.elapsed, full));
  if (c.generation == generation && c.elapsed >= full) Finish(c);
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless
// tween inside a sequence counts as a single loop, since its parent needs a finite length.
double TweenManager::FullDuration(const TweenCore& c) {
  if (c.loops < 0 && !c.nested) return std::numeric_limits<double>::infinity();
  return c.delay + static_cast<double>(c.duration) * std::max(1, c.loops);
}

// Converts time played after the delay into a loop number and a time within that loop.
TweenManager::LoopPos TweenManager::Split(const TweenCore& c, double played) const {
  const double d = c.duration;
  if (d <= 0) return {0, 0};
  const int loops = c.loops < 0 ? (c.nested ? 1 : -1) : std::max(1, c.loops);
  LoopPos lp;
  // The exact end belongs to the last loop instead of opening a new one. With d = 2 and 3 loops, 5
  // gives loop 2 at 1, and 6 gives loop 2 at 2, not loop 3 at 0.
  if (loops > 0 && played >= d * loops) {
    lp = {loops - 1, d};
  } else {
    lp.loop = static_cast<int64_t>(std::floor(played / d));
    lp.local = played - static_cast<double>(lp.loop) * d;
  }
  // Odd yoyo loops run backwards: with d = 2, 0.5 into loop 1 becomes 1.5.
  if (c.loopType == LoopType::Yoyo && (lp.loop & 1)) lp.local = d - lp.local;
  return lp;
}

void TweenManager::Render(TweenCore& c, double pos) {
  if (c.kind == TweenKind::Sequence)
    RenderSequence(c, pos);
  else
    RenderTweener(c, pos);
}

void TweenManager::RenderTweener(TweenCore& c, double pos) {
  // Nothing is read or written during the delay. The target is checked again because a nested
  // tween arrives here without passing through Advance, and its target may differ from the
  // sequence's.
  if (pos < c.delay || !TargetAlive(c)) return;
  if (!c.started) Startup(c);
  const LoopPos lp = Split(c, pos - c.delay);
  // A zero duration jumps straight to the end value and avoids dividing by zero.
  const float t = c.duration > 0 ? static_cast<float>(lp.local / c.duration) : 1.0f;
  Apply(c, EvaluateEase(c.ease, t));
  Fire(c.onUpdate);
}

void TweenManager::RenderSequence(TweenCore& c, double pos) {
  if (pos < c.delay || !TargetAlive(c)) return;
  const uint32_t generation = c.generation;
  LoopPos lp = Split(c, pos - c.delay);
  // The ease bends the playhead itself, so children and callbacks are reached at eased times.
  if (c.duration > 0) lp.local = EvaluateEase(c.ease, static_cast<float>(lp.local / c.duration)) * c.duration;
  if (!c.started) {
    c.started = true;
    // Starting below 0 lets callbacks placed at time 0 count as crossed.
    c.prevLocal = -1;
    c.prevLoop = 0;
  }
  if (lp.loop != c.prevLoop) {
    // Play out the previous loop to its turning point. Loops skipped within one long
    // frame are not replayed.
    const bool wasBackward = c.loopType == LoopType::Yoyo && (c.prevLoop & 1);
    const double turn = wasBackward ? 0.0 : c.duration;
    // With d = 2, going from 1.9 to 0.1 of the next Restart loop renders 1.9 to 2, rewinds, then
    // renders -1 to 0.1. A yoyo renders 1.9 to 2, then 2 back to 1.9, and a callback at 2 fires
    // once.
    RenderItems(c, c.prevLocal, turn);
    if (c.generation != generation) return;
    if (c.loopType == LoopType::Restart) {
      Rewind(c);
      c.prevLocal = -1;
    } else {
      c.prevLocal = turn;
    }
    c.prevLoop = lp.loop;
  }
  RenderItems(c, c.prevLocal, lp.local);
  if (c.generation != generation) return;
  c.prevLocal = lp.local;
  Fire(c.onUpdate);
}

// Moves the playhead between two local times, firing callbacks it crosses and rendering children
// at their matching position. Returns early as soon as a callback has ended the sequence.
void TweenManager::RenderItems(TweenCore& c, double from, double to) {
  const uint32_t generation = c.generation;
  const bool forward = to >= from;
  const size_t n = c.items.size();
  for (size_t k = 0; k < n; ++k) {
    // Backwards, later items are undone first so earlier ones win on shared targets.
    const detail::SequenceItem& item = c.items[forward ? k : n - 1 - k];
    if (item.callback) {
      // The starting edge is excluded and the arriving edge included, so a callback at 0.5 fires
      // on 0.4 to 0.5 but not again on 0.5 to 0.6.
      const bool crossed = forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
      if (!crossed) continue;
      item.callback();
      if (c.generation != generation) return;
      continue;
    }
    TweenCore& child = At(item.index);
    if (child.state != TweenState::Playing) continue;
    // A child ahead of the playhead stays unstarted, so its start value is read only when it is
    // reached.
    if (to < item.at && !child.started) continue;
    const double full = FullDuration(child);
    // A child at 1 with length 0.5 gets 0.2 when the playhead is at 1.2 and 0.5 when it is at 9,
    // so a child jumped over in one frame still reaches its end.
    const double cp = std::clamp(to - item.at, 0.0, full);
    // A child that has not moved is left alone; rendering a finished one again would overwrite a
    // later child on the same target.
    if (child.started && cp == child.elapsed) continue;
    child.elapsed = cp;
    Render(child, cp);
    if (c.generation != generation) return;
    // Rewind clears this flag for the next Restart loop, while later yoyo passes leave it set and
    // do not report completion again.
    if (forward && cp >= full && !child.completedOnce) {
      child.completedOnce = true;
      Fire(child.onComplete);
      if (c.generation != generation) return;
    }
  }
}

// Puts started children back to their start values before a Restart loop. It goes from last to
// first, so where several share a target the earliest one's start value is written last and stays.
void TweenManager::Rewind(TweenCore& c) {
  for (size_t k = c.items.size(); k-- > 0;) {
    const detail::SequenceItem& item = c.items[k];
    if (item.callback) continue;
    TweenCore& child = At(item.index);
    if (!child.started) continue;
    // The started flag stays set, so the next loop reuses the captured start and end instead of
    // reading them again.
    child.elapsed = 0;
    child.completedOnce = false;
    if (child.kind == TweenKind::Sequence) {
      Rewind(child);
      // Lets the nested sequence's own callbacks, including those at 0, fire again.
      child.prevLocal = -1;
      child.prevLoop = 0;
    } else if (TargetAlive(child)) {
      Apply(child, 0);
    }
  }
}

// Runs once per tween, at its first render past the delay, and fixes the start, end and change
// that later frames build on.
void TweenManager::Startup(TweenCore& c) {
  c.started = true;
  if (!c.fixedStart) c.start = ReadCurrent(c);
  if (c.shape != TweenShape::Lerp) return;  // punch and shake keep their amount in end
  for (int ch = 0; ch < c.channels; ++ch) {
    // A relative end is an offset: start 3 and end 2 become end 5.
    if (c.relative) c.end.v[ch] += c.start.v[ch];
    // Single-axis moves leave the other axis where it is.
    if (c.property != TweenProperty::Custom && ch < 2 && !(c.axisMask & (1 << ch))) c.end.v[ch] = c.start.v[ch];
    c.change.v[ch] = c.end.v[ch] - c.start.v[ch];
  }
}

// Builds each value from the captured start rather than from the last frame, so rounding does not
// pile up.
void TweenManager::Apply(TweenCore& c, float eased) {
  TweenValue v = c.start;
  switch (c.shape) {
    case TweenShape::Lerp:
      for (int ch = 0; ch < c.channels; ++ch) v.v[ch] += c.change.v[ch] * eased;
      break;
    case TweenShape::Punch: {
      const float k = PunchCurve(eased, c.vibrato, c.elasticity);
      for (int ch = 0; ch < c.channels; ++ch) v.v[ch] += c.end.v[ch] * k;
      break;
    }
    case TweenShape::Shake: {
      const float seg = eased * static_cast<float>(c.vibrato);
      // The cap keeps eased = 1 in the last segment. With vibrato 10, 0.25 gives seg 2.5, halfway
      // from point 2 to 3; 1 gives k = 9 and a full step to point 10, which is zero.
      const int k = std::min(static_cast<int>(seg), c.vibrato - 1);
      const Vec2 off = Vec2::Lerp(ShakePoint(c, k, c.vibrato), ShakePoint(c, k + 1, c.vibrato),
                                  seg - static_cast<float>(k));
      v.v[0] += c.end.v[0] * off.x;
      if (c.channels > 1) v.v[1] += c.end.v[1] * off.y;
      break;
    }
  }
  Write(c, v);
}

TweenValue TweenManager::ReadCurrent(const TweenCore& c) const {
  switch (c.property) {
    // Without a getter the start is all zeros, as for a delayed call.
    case TweenProperty::Custom: return c.getter ? c.getter() : TweenValue{};
    case TweenProperty::Position: return TweenTraits<Vec2>::Pack(c.transform->position());
    case TweenProperty::LocalPosition: return TweenTraits<Vec2>::Pack(c.transform->localPosition());
    case TweenProperty::LocalScale: return TweenTraits<Vec2>::Pack(c.transform->localScale());
    case TweenProperty::Rotation: return TweenTraits<float>::Pack(c.transform->rotation());
    case TweenProperty::LocalRotation: return TweenTraits<float>::Pack(c.transform->localRotation());
  }
  return {};
}

void TweenManager::Write(TweenCore& c, const TweenValue& v) {
  Transform* t = c.transform;
  switch (c.property) {
    case TweenProperty::Custom:
      if (c.setter) c.setter(v);
      break;
    case TweenProperty::Position: t->SetPosition(Merge(t->position(), v, c.axisMask)); break;
    case TweenProperty::LocalPosition: t->SetLocalPosition(Merge(t->localPosition(), v, c.axisMask)); break;
    case TweenProperty::LocalScale: t->SetLocalScale(Merge(t->localScale(), v, c.axisMask)); break;
    case TweenProperty::Rotation: t->SetRotation(v.v[0]); break;
    case TweenProperty::LocalRotation: t->SetLocalRotation(v.v[0]); break;
  }
}

// ---------------------------------------------------------------- ending

void TweenManager::Finish(TweenCore& c) {
  const uint32_t generation = c.generation;
  c.completedOnce = true;
  Fire(c.onComplete);
  if (c.generation == generation) MarkDead(c, true);
}

void TweenManager::MarkDead(TweenCore& c, bool fireKill) {
  if (c.state != TweenState::Playing) return;
  // State and generation change before onKill runs, so a kill issued from inside that callback
  // finds the tween already ended and does nothing.
  c.state = TweenState::Dead;
  ++c.generation;  // every handle to it is now inert
  // Children end with their sequence, but without their own onKill.
  for (const auto& item : c.items)
    if (!item.callback) MarkDead(At(item.index), false);
  if (fireKill) Fire(c.onKill);
}

void TweenManager::KillCore(TweenCore& c, bool complete) {
  // Completing renders the final position first, which for a sequence also fires callbacks still
  // ahead. With a dead target this is skipped and the tween ends with no callbacks.
  if (complete && TargetAlive(c)) {
    const uint32_t generation = c.generation;
    const double full = FullDuration(c);
    c.elapsed = std::isinf(full) ? c.delay + static_cast<double>(c.duration) : full;
    Render(c, c.elapsed);
    if (c.generation == generation) Finish(c);
    return;
  }
  MarkDead(c, TargetAlive(c));
}

// Tweens created by callbacks during the pass lie beyond n and survive, even under KillAll.
// Entries cannot shift meanwhile, as killing only marks them.
template <class Pred>
int TweenManager::KillWhere(bool complete, Pred&& pred) {
  int killed = 0;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore& c = At(active_[i]);
    if (c.state != TweenState::Playing || c.nested || !pred(c)) continue;
    KillCore(c, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
  // Null must match nothing: sequences and delayed calls are created with a null target and would
  // all be killed.
  if (!target) return 0;
  // A sequence is matched by its own target, not by those of its children.
  return KillWhere(complete, [target](const TweenCore& c) { return c.target == target; });
}

int TweenManager::Kill(const Transform& t, bool complete) { return Kill(&t.gameObject(), complete); }

void TweenManager::KillAll(bool complete) {
  KillWhere(complete, [](const TweenCore&) { return true; });
}

// Paused tweens and those still in their delay count as tweening; children of sequences do not.
bool TweenManager::IsTweening(const Object* target) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t i) {
    const TweenCore& c = At(i);
    return c.state == TweenState::Playing && !c.nested && target && c.target == target && TargetAlive(c);
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [&](uint32_t i) {
    const TweenCore& c = At(i);
    return c.state == TweenState::Playing && !c.nested;
  }));
}

// Compacts active_ in place, preserving update order. Live nested tweens drop out of the list here
// and are reached through their sequence's items from then on.
void TweenManager::Collect() {
  size_t w = 0;
  for (uint32_t index : active_) {
    TweenCore& c = At(index);
    if (c.state == TweenState::Playing && !c.nested) {
      active_[w++] = index;
      continue;
    }
    // Nested tweens are freed with their sequence.
    if (c.state == TweenState::Dead && !c.nested) FreeTree(c);
  }
  active_.resize(w);
}

// Returns a dead tween and its children to the pool. Children go first, since clearing the items
// loses their indices.
void TweenManager::FreeTree(TweenCore& c) {
  for (const auto& item : c.items)
    if (!item.callback) FreeTree(At(item.index));
  c.items.clear();
  c.state = TweenState::Free;
  // Emptied now rather than at reuse, so whatever the callbacks captured is released right away.
  c.getter = nullptr;
  c.setter = nullptr;
  c.onComplete = c.onUpdate = c.onKill = nullptr;
  c.life.reset();
  c.target = nullptr;
  c.transform = nullptr;
  // Still listed: Collect meets it later in this pass and just drops it.
  free_.push_back(c.self);
}

}  // namespace engine
