#pragma once
// Base of the interactive widgets: interactable flag (combined with canvas groups),
// the pressed state (pointer down on it and still over it), and the look of each
// state on the target graphic: a colour tint, an optional pressed sprite, and an
// optional pressed offset that moves the element's content down (the pill buttons).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "render/Sprite.h"
#include "ui/EventInterfaces.h"

namespace ui {

class Graphic;
class RectTransform;

struct ColorBlock {
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  bool interactable = true;
  engine::Ref<Graphic> targetGraphic;
  ColorBlock colors;
  render::Sprite pressedSprite{};   // shown on an Image target while pressed
  render::Sprite disabledSprite{};  // shown on an Image target while not interactable
  float pressedOffset = 0;          // canvas units the content moves down while pressed

  RectTransform* rectTransform() const;
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
  State currentState() const;
  // Where the content is drawn relative to its layout position.
  engine::Vec2 VisualOffset() const;
  // Applies the state's look to the target graphic (done by the canvas refresh).
  void UpdateTransition();

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace ui
