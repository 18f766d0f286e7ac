/*
 * Keeps a value inside its bounds and mirrors it in the anchors or fill amount of the fill and
 * handle. Pointer input becomes a 0..1 fraction of ClickRect, then a value, and ends in Set like
 * the other changes, which clamps, redraws and notifies in that order.
 */
#include "ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {
float& On(engine::Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const engine::Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below; such a slider reads as 0.
  if (std::fabs(max_ - min_) < 1e-12f) return 0;
  return engine::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::Set(float v, bool notify) {
  // The bounds may be given in descending order, so they are sorted before clamping.
  const float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  float clamped = engine::Clamp(v, lo, hi);
  if (wholeNumbers) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value is unchanged, because a moved bound changes its fraction; it also
  // precedes the listeners, so they see the updated anchors.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Image* image = fill->gameObject().GetComponent<Image>();
    if (image && image->type == Image::Type::Filled) {
      image->fillAmount = n;
    } else {
      engine::Vec2 lo{0, 0}, hi{1, 1};
      // A reversed slider at 0.25 fills from 0.75 to 1.
      if (reversed())
        On(lo, a) = 1 - n;
      else
        On(hi, a) = n;
      fill->anchorMin = lo;
      fill->anchorMax = hi;
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed() ? 1 - n : n;
    On(handle->anchorMin, a) = at;
    On(handle->anchorMax, a) = at;
  }
}

RectTransform* Slider::ClickRect() const {
  if (RectTransform* h = handleRect.get(); h && h->parentRect()) return h->parentRect();
  if (RectTransform* f = fillRect.get(); f && f->parentRect()) return f->parentRect();
  return gameObject().GetComponent<RectTransform>();
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Cleared first, so a press off the handle centres it on the pointer instead of reusing the last
  // grab.
  grabOffset_ = {};
  engine::Vec2 local;
  if (RectTransform* h = handleRect.get(); h && h->ContainsScreenPoint(e.position) && h->ScreenPointToLocal(e.position, local))
    grabOffset_ = local - h->rect().Center();
  else
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = ClickRect();
  engine::Vec2 local;
  if (!area || !area->ScreenPointToLocal(e.position, local)) return;
  const engine::Rect r = area->rect();
  const int a = axis();
  const float size = On(engine::Vec2{r.w, r.h}, a);
  if (size <= 0) return;
  // With x -300 and width 600, a pointer at local 0 gives (0 + 300) / 600 = 0.5.
  float n = (On(local - grabOffset_, a) - On(engine::Vec2{r.x, r.y}, a)) / size;
  n = engine::Clamp01(n);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

}  // namespace ui
