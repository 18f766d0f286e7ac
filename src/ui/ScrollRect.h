#pragma once
// A scroll view: dragging moves `content` inside `viewport` (clip it with a
// RectMask2D) on the enabled axes. Clamped keeps the content covering the viewport;
// Elastic lets it go past and springs back; after a release the content glides on
// with inertia, slowing by decelerationRate per second. Runs in real time, so it
// works while the game is paused. Positions are 0..1 per axis (0: left / bottom).
//
// The content is expected to be a child of the viewport (the usual set-up).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/EventInterfaces.h"
#include "ui/UIEvent.h"

namespace ui {

class RectTransform;

class ScrollRect : public engine::Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  engine::Ref<RectTransform> content;
  engine::Ref<RectTransform> viewport;  // null: this element
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  engine::Vec2 velocity{};  // content units per second
  UIEvent<engine::Vec2> onValueChanged;

  engine::Vec2 normalizedPosition() const;
  void SetNormalizedPosition(engine::Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  // How far the content must move (in viewport units) to be back inside the bounds.
  engine::Vec2 BoundsOffset() const;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  // One step of the release motion (LateUpdate uses the real frame time).
  void StepMotion(float dt);

 private:
  RectTransform* view() const;
  // Content and view rectangles in the viewport's space.
  bool Bounds(engine::Rect& contentBounds, engine::Rect& viewBounds) const;
  // Moves the content by a viewport-space delta on the enabled axes.
  void MoveContent(engine::Vec2 viewDelta);
  // Moves the content so it satisfies Clamped, or rubber-bands it for Elastic drags.
  void Restrict(bool duringDrag);
  engine::Vec2 contentPosition() const;
  bool dragging_ = false;
  engine::Vec2 pointerStart_{};
  engine::Vec2 contentStart_{};
  engine::Vec2 previous_{};
};

}  // namespace ui
