/*
 * Pointer events set two flags, pointer down and pointer inside, and the state is worked out from
 * them and the interactable check on demand. UpdateTransition and VisualOffset read that state to
 * tint the target, swap its sprite and shift the content.
 */
#include "ui/Selectable.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace ui {

RectTransform* Selectable::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::Combined(gameObject()).interactable;
}

Selectable::State Selectable::currentState() const {
  // Disabled wins over a held pointer, so a group that turns non-interactable mid-press ends the
  // pressed look.
  if (!IsInteractable()) return State::Disabled;
  return pointerDown_ && pointerInside_ ? State::Pressed : State::Normal;
}

engine::Vec2 Selectable::VisualOffset() const {
  return currentState() == State::Pressed ? engine::Vec2{0, -pressedOffset} : engine::Vec2{};
}

void Selectable::UpdateTransition() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  const State s = currentState();
  const engine::Color& c = s == State::Pressed    ? colors.pressedColor
                           : s == State::Disabled ? colors.disabledColor
                                                  : colors.normalColor;
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too, not just the colour channels.
  g->SetRendererColor({c.r * m, c.g * m, c.b * m, c.a * m});
  if (auto* image = engine::ComponentCast<Image>(g)) {
    render::Sprite swap = s == State::Pressed ? pressedSprite : s == State::Disabled ? disabledSprite : render::Sprite{};
    // Assigned in the Normal state as well, so an earlier pressed or disabled sprite does not stay
    // on.
    image->overrideSprite = swap;
  }
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Otherwise a press held while the element is disabled could still read as pressed after it is
  // enabled again.
  pointerDown_ = false;
  pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace ui
