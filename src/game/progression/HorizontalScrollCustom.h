#pragma once
// The garage's tank carousel: the tanks in a row, the centred one larger and opaque with
// its name shown. A swipe of a fifth of the screen's width steps one tank; a press makes
// at most one step. It tells the garage which tank is centred (TankMoved).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/EventInterfaces.h"

namespace ui {
class RectTransform;
}

namespace game {

class HorizontalScrollCustom : public engine::Behaviour,
                               public ui::IPointerDownHandler,
                               public ui::IDragHandler,
                               public ui::IPointerUpHandler {
 public:
  static constexpr float kSwipeFraction = 0.2f;
  static constexpr float kFirstItemX = 210;

  engine::Ref<ui::RectTransform> _ContentParent;
  float _activeAlpha = 1, _deactiveAlpha = 0.45f, _activeScale = 1, _deactiveScale = 0.7f;
  float _currentPos = 0, _startPos = 0;
  bool _moveScroll = false;
  int32_t _movedIndex = 0;
  engine::Vec2 _movementVector{};
  float moveStep = 280;
  engine::Vec2 _contentParentPos{-210, 175};

  void SetPositionDirectly(int32_t index);
  // One step toward the previous (-1) or next (+1) tank; nothing at either end.
  void Step(int32_t direction);

  void OnEnable() override;
  void OnPointerDown(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  bool UseDragThreshold() const override { return false; }
  void OnPointerUp(ui::PointerEventData& e) override;

 private:
  size_t ItemCount() const;
  void ShowInactiveLook();
  void ShowActiveLook(int32_t index);
  static float ViewportX(const ui::PointerEventData& e);
};

}  // namespace game
