/*
 * Plays a fade, move or scale when the element is enabled, and another when HandleOnDisable is
 * called. Play puts the element at the start value, then starts a tween and keeps its handle in
 * the TweenStat. The button is not interactable during the entry animation or once the exit has
 * begun.
 */
#include "game/menus/TweenUI.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace game {

void TweenUI::Awake() { _btn = gameObject().GetComponent<ui::Button>(); }

void TweenUI::OnEnable() {
  // Reset before Play, which reads the current position as the rest position. After an exit that
  // moved the element by -300, the next entry would otherwise settle 300 too low.
  ResetElement();
  if (!_setOnEnable) return;
  Play(_onEnable);
  if (ui::Button* button = _btn.get()) {
    button->interactable = false;
    // The button may be destroyed before the tween completes, so the callback holds a Ref and
    // checks it.
    engine::Ref<ui::Button> ref(button);
    _onEnable._tweenObj.OnComplete([ref] {
      if (ui::Button* b = ref.get()) b->interactable = true;
    });
  }
}

void TweenUI::HandleOnDisable() {
  Play(_onDisable);
  if (ui::Button* button = _btn.get()) button->interactable = false;
}

void TweenUI::ResetElement() {
  // _cg and _rect are set by Play, so before the first animation there is nothing to restore.
  if (ui::CanvasGroup* cg = _cg.get()) cg->alpha = 1;
  if (ui::RectTransform* rect = _rect.get()) {
    rect->anchoredPosition = _defaultPos;
    transform().SetLocalScale({1, 1});
  }
}

void TweenUI::Play(TweenStat& stat) {
  auto& tweens = engine::Tweens();
  switch (stat._animationType) {
    case AnimationTypes::Fade: {
      ui::CanvasGroup* cg = gameObject().GetComponent<ui::CanvasGroup>();
      if (!cg) cg = gameObject().AddComponent<ui::CanvasGroup>();
      _cg = cg;
      // A fade uses only the x of _from and _to, as alpha.
      cg->alpha = stat._from.x;
      stat._tweenObj = tweens.To<float>(
          cg, [cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, stat._to.x, stat._duration);
      break;
    }
    case AnimationTypes::Move: {
      ui::RectTransform* rect = gameObject().GetComponent<ui::RectTransform>();
      if (!rect) return;
      _rect = rect;
      _defaultPos = rect->anchoredPosition;
      // Both ends are offsets from the rest position: resting at y 200 with _from.y -300, the
      // element starts at -100, and a zero _to brings it back to 200.
      rect->anchoredPosition = _defaultPos + stat._from;
      stat._tweenObj = tweens.To<engine::Vec2>(
          rect, [rect] { return rect->anchoredPosition; }, [rect](engine::Vec2 p) { rect->anchoredPosition = p; },
          _defaultPos + stat._to, stat._duration);
      break;
    }
    case AnimationTypes::Scale: {
      ui::RectTransform* rect = gameObject().GetComponent<ui::RectTransform>();
      if (!rect) return;
      _rect = rect;
      // A scale doesn't move the element, but ResetElement writes _defaultPos back whenever _rect
      // is set, so it must hold the real position.
      _defaultPos = rect->anchoredPosition;
      transform().SetLocalScale(stat._from);
      stat._tweenObj = tweens.DOScale(transform(), stat._to, stat._duration);
      break;
    }
  }
  stat._tweenObj.SetEase(stat._easeType).SetDelay(stat._delay).SetUpdate(_ignoreTimeScale);
}

}  // namespace game
