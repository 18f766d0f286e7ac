#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (its anchor on the
// slider's axis follows the value; a Filled image gets fillAmount instead) and a
// handle. Pressing moves the value to the pointer; dragging follows it. Pressing on
// the handle keeps the grab point, so the handle does not jump.
#include "engine/Object.h"
#include "ui/Selectable.h"
#include "ui/UIEvent.h"

namespace ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  engine::Ref<RectTransform> fillRect;
  engine::Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a bound clamps the value into the new range (and notifies if it moved).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(engine::Lerp(min_, max_, n)); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool UseDragThreshold() const override { return false; }

  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  void UpdateDrag(const PointerEventData& e);
  // The rectangle the pointer position is measured in.
  RectTransform* ClickRect() const;
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float min_ = 0, max_ = 1, value_ = 0;
  engine::Vec2 grabOffset_{};
};

}  // namespace ui
