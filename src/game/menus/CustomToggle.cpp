/*
 * Keeps a sliding switch's look in step with its ui::Toggle. Bind finds the parts and hooks the
 * toggle once; from then on a change that notifies runs ChangeToggle, which animates, while a
 * silent one is followed by Snap, which places everything at once.
 */
#include "game/menus/CustomToggle.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Toggle.h"
#include "ui/UITweens.h"

namespace game {

void CustomToggle::Awake() { Bind(); }

void CustomToggle::Bind() {
  // Awake and Show both come here, in either order. A second pass would add a second listener, and
  // one change would then start its tweens twice.
  if (_bound) return;
  _bound = true;
  currentToggle = gameObject().GetComponentInChildren<ui::Toggle>(true);
  currentImage = gameObject().GetComponent<ui::Image>();
  if (ui::RectTransform* knob = toggleSwitch.get())
    if (!knob->gameObject().children().empty())
      effectCircle = knob->gameObject().children().front()->GetComponent<ui::Image>();
  effectCircleInactiveColor = engine::Color{0, 0, 0, 0};
  effectCircleActiveColor = engine::Color{0, 0, 0, 0.1f};
  if (ui::Image* ripple = effectCircle.get()) ripple->color = effectCircleInactiveColor;
  if (ui::Toggle* toggle = currentToggle.get()) {
    engine::Ref<CustomToggle> self(this);
    toggle->onValueChanged.AddListener([self](bool) {
      if (self) self->ChangeToggle();
    });
  }
}

void CustomToggle::Show(bool on, bool animate) {
  Bind();
  ui::Toggle* toggle = currentToggle.get();
  if (!toggle) return;
  if (animate) {
    // Nothing is drawn here: the listener added in Bind runs ChangeToggle.
    toggle->SetIsOn(on);
    return;
  }
  // With a notification the listener would start tweens that then pull against the state Snap
  // sets.
  toggle->SetIsOnWithoutNotify(on);
  Snap();
}

void CustomToggle::Snap() {
  const ui::Toggle* toggle = currentToggle.get();
  if (!toggle) return;
  const bool on = toggle->isOn();
  if (ui::Image* track = currentImage.get()) track->color = on ? activeColor : inactiveColor;
  if (ui::RectTransform* knob = toggleSwitch.get()) knob->transform().SetLocalPosition(on ? togglePosition : -togglePosition);
}

void CustomToggle::ChangeToggle() {
  const ui::Toggle* toggle = currentToggle.get();
  if (!toggle) return;
  const bool on = toggle->isOn();
  if (ui::Image* track = currentImage.get())
    ui::UITweens::DOColor(*track, on ? activeColor : inactiveColor, kSeconds).SetUpdate(true);
  if (ui::RectTransform* knob = toggleSwitch.get())
    engine::Tweens().DOLocalMove(knob->transform(), on ? togglePosition : -togglePosition, kSeconds).SetUpdate(true);
  if (ui::Image* ripple = effectCircle.get()) {
    // The image can be destroyed while the first tween runs, so it is checked again before the
    // fade back. The rest colour is copied, so that step needs nothing from this object.
    engine::Ref<ui::Image> ref(ripple);
    const engine::Color rest = effectCircleInactiveColor;
    ui::UITweens::DOColor(*ripple, effectCircleActiveColor, kSeconds).SetUpdate(true).OnComplete([ref, rest] {
      if (ref) ui::UITweens::DOColor(*ref, rest, kSeconds).SetUpdate(true);
    });
  }
}

}  // namespace game
