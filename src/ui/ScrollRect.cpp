/*
 * Moves a content element under a viewport by dragging, gliding and springing back from the edges.
 * Limits are measured in the viewport's space, where BoundsOffset gives the correction that
 * MoveContent or StepMotion applies. A drag records its start, replays the pointer's travel from
 * there on each event, and leaves a velocity that StepMotion measures while dragging and uses up
 * afterwards. previous_ holds the last reported position, serving both that measurement and the
 * change event.
 */
#include "ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/RectMath.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Rect;
using engine::Vec2;

namespace {
float& On(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float On(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float Min(const Rect& r, int a) { return a == 0 ? r.x : r.y; }
float Size(const Rect& r, int a) { return a == 0 ? r.w : r.h; }

// How far an elastic drag shows of an overshoot of `overStretch`.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but does not reach it: an overshoot of 100 in a view of 100
  // shows as (1 - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped approach to `target` (the classic SmoothDamp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  // A rational approximation of e to the power -x; for x = 1 it gives 1 / 2.715, about 0.368.
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  return target + (change + temp) * exp;
}
}  // namespace

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

Vec2 ScrollRect::contentPosition() const {
  const RectTransform* c = content.get();
  return c ? c->anchoredPosition : Vec2{};
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return false;
  viewBounds = v->rect();
  // Content corners through the screen into the viewport's space.
  engine::Affine2 toView = v->LocalToScreen().Inverse() * c->LocalToScreen();
  // Going through screen space lets the content sit at any depth or scale; rotated content is
  // measured by its bounding box.
  contentBounds = TransformedBounds(toView, c->rect());
  return true;
}

Vec2 ScrollRect::BoundsOffset() const {
  Rect cb, vb;
  if (!Bounds(cb, vb)) return {};
  const Vec2 pivot = content->pivot;
  Vec2 off{};
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    float lo = Min(cb, a), hi = lo + Size(cb, a);
    const float vlo = Min(vb, a), vhi = vlo + Size(vb, a);
    const float excess = Size(vb, a) - Size(cb, a);
    if (excess > 0) {  // smaller than the view: it rests where its pivot says
      // Widening the bounds to the view's size leaves one resting place. Content of 60 in a view
      // of 100 with pivot 1 is extended 40 downwards, so it rests against the upper edge.
      lo -= excess * On(pivot, a);
      hi += excess * (1 - On(pivot, a));
    }
    // For a view from 0 to 100, content from 10 to 310 yields -10 and content from -250 to 50
    // yields +50.
    if (lo > vlo)
      On(off, a) = vlo - lo;
    else if (hi < vhi)
      On(off, a) = vhi - hi;
  }
  return off;
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return;
  if (!horizontal) viewDelta.x = 0;
  if (!vertical) viewDelta.y = 0;
  RectTransform* parent = c->parentRect();
  Vec2 d = viewDelta;
  // anchoredPosition is in the parent's space, so a delta in the viewport's space is converted
  // unless the viewport is that parent.
  if (parent && parent != v) d = (parent->LocalToScreen().Inverse() * v->LocalToScreen()).ApplyVector(viewDelta);
  c->anchoredPosition += d;
}

void ScrollRect::Restrict(bool duringDrag) {
  if (movementType == MovementType::Unrestricted) return;
  const Vec2 off = BoundsOffset();
  if (off.x == 0 && off.y == 0) return;
  if (movementType == MovementType::Clamped) {
    // Clamped content goes back the whole way, and the velocity on that axis is dropped so it does
    // not keep pushing against the edge.
    MoveContent(off);
    for (int a = 0; a < 2; ++a)
      if (On(off, a) != 0) On(velocity, a) = 0;
    return;
  }
  if (duringDrag) {
    // Show only a rubber-banded part of the overshoot.
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    Vec2 back{};
    for (int a = 0; a < 2; ++a)
      if (On(off, a) != 0) On(back, a) = On(off, a) + RubberDelta(-On(off, a), Size(vb, a));
    // For an offset of -100 in a view of 100, back is -100 + 35.5 = -64.5, leaving 35.5 of
    // overshoot visible. Without a drag, elastic content is left to the spring in StepMotion.
    MoveContent(back);
  }
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect cb, vb;
  if (!Bounds(cb, vb)) return {};
  Vec2 n{};
  for (int a = 0; a < 2; ++a) {
    const float range = Size(cb, a) - Size(vb, a);
    // 0 shows the left or bottom end, 1 the right or top. Content of 300 starting at -50 in a view
    // of 100 starting at 0 gives 50 / 200 = 0.25. Content that fits has no range to divide by, so
    // it reports just 0 or 1.
    On(n, a) = range <= 0 ? (Min(vb, a) > Min(cb, a) ? 1.0f : 0.0f) : (Min(vb, a) - Min(cb, a)) / range;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  Rect cb, vb;
  if (!Bounds(cb, vb)) return;
  Vec2 d{};
  for (int a = 0; a < 2; ++a) {
    const float range = Size(cb, a) - Size(vb, a);
    if (range <= 0) continue;
    const float wantMin = Min(vb, a) - engine::Clamp01(On(n, a)) * range;
    On(d, a) = wantMin - Min(cb, a);
  }
  MoveContent(d);
  // Recording the position here keeps StepMotion from reporting the same move a second time.
  previous_ = contentPosition();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = view();
  if (!isActiveAndEnabled() || !v || !content) return;
  if (!v->ScreenPointToLocal(e.position, pointerStart_)) return;
  contentStart_ = contentPosition();
  // Taking hold of the content stops any glide still running.
  velocity = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = view();
  Vec2 local;
  if (!dragging_ || !v || !content || !v->ScreenPointToLocal(e.position, local)) return;
  // From the drag start, so rounding never accumulates.
  content->anchoredPosition = contentStart_;
  // Since the start position was just restored, this applies the full travel, and Restrict then
  // shortens the whole overshoot rather than one already shortened by the previous event.
  MoveContent(local - pointerStart_);
  Restrict(true);
}

// The velocity is kept, so the next StepMotion can glide on from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() { StepMotion(engine::Time::unscaledDeltaTime()); }

void ScrollRect::StepMotion(float dt) {
  RectTransform* c = content.get();
  if (!c || dt <= 0) return;
  if (!dragging_) {
    const Vec2 off = BoundsOffset();
    Vec2 pos = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && On(off, a) != 0) {
        float speed = On(velocity, a);
        // The target is recomputed from the remaining offset on each step, and speed carries the
        // motion from one step to the next.
        On(pos, a) = SmoothDamp(On(pos, a), On(pos, a) + On(off, a), speed, elasticity, dt);
        On(velocity, a) = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // The power makes the slowdown independent of step length: a rate of 0.25 halves the
        // velocity in 0.5 s, and two such steps equal one of a full second.
        On(velocity, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(On(velocity, a)) < 1) On(velocity, a) = 0;
        On(pos, a) += On(velocity, a) * dt;
      } else {
        On(velocity, a) = 0;
      }
    }
    // The loop also computes disabled axes, so their old positions are put back before the result
    // is stored.
    if (!horizontal) pos.x = c->anchoredPosition.x;
    if (!vertical) pos.y = c->anchoredPosition.y;
    c->anchoredPosition = pos;
    Restrict(false);
  } else if (inertia) {
    // Reads previous_ before it is updated below; otherwise the measured speed would be zero. A
    // step of 0.02 s blends in 20 percent of the new speed, and steps of 0.1 s or more take it
    // whole.
    const Vec2 now = (c->anchoredPosition - previous_) / dt;
    velocity = Vec2::Lerp(velocity, now, engine::Clamp01(dt * 10));
  }
  // Compares positions instead of tracking causes, so moves made to the content from outside this
  // class are reported too.
  if (!(c->anchoredPosition == previous_)) {
    previous_ = c->anchoredPosition;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace ui
