/*
 * Animates one UI property at a time by giving the tween manager a target to file the tween under,
 * a getter, a setter, the end value and the duration in that order; only the scale is passed on to
 * the engine's own Transform tween. The lambdas hold the element by reference, so a tween must not
 * run on after its element is destroyed.
 */
#include "ui/UITweens.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace ui {

using engine::Color;
using engine::Tween;
using engine::Vec2;

Tween UITweens::DOAnchorPos(RectTransform& rt, Vec2 to, float duration) {
  return engine::Tweens().To<Vec2>(
      &rt.gameObject(), [&rt] { return rt.anchoredPosition; }, [&rt](Vec2 v) { rt.anchoredPosition = v; }, to, duration);
}

// Writes x alone, so it can run beside DOAnchorPosY on the same element; DOAnchorPos writes both
// axes and would overwrite either one.
Tween UITweens::DOAnchorPosX(RectTransform& rt, float x, float duration) {
  return engine::Tweens().To<float>(
      &rt.gameObject(), [&rt] { return rt.anchoredPosition.x; }, [&rt](float v) { rt.anchoredPosition.x = v; }, x,
      duration);
}

Tween UITweens::DOAnchorPosY(RectTransform& rt, float y, float duration) {
  return engine::Tweens().To<float>(
      &rt.gameObject(), [&rt] { return rt.anchoredPosition.y; }, [&rt](float v) { rt.anchoredPosition.y = v; }, y,
      duration);
}

Tween UITweens::DOSizeDelta(RectTransform& rt, Vec2 to, float duration) {
  return engine::Tweens().To<Vec2>(
      &rt.gameObject(), [&rt] { return rt.sizeDelta; }, [&rt](Vec2 v) { rt.sizeDelta = v; }, to, duration);
}

Tween UITweens::DOScale(RectTransform& rt, float to, float duration) {
  return engine::Tweens().DOScale(rt.gameObject().transform(), to, duration);
}

Tween UITweens::DOFade(Graphic& g, float alpha, float duration) {
  return engine::Tweens().To<float>(
      &g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha, duration);
}

Tween UITweens::DOFade(CanvasGroup& g, float alpha, float duration) {
  return engine::Tweens().To<float>(
      &g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, alpha, duration);
}

// Writes all four channels, alpha included, so a DOFade running on the same graphic competes with
// it for color.a.
Tween UITweens::DOColor(Graphic& g, Color to, float duration) {
  return engine::Tweens().To<Color>(
      &g, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, to, duration);
}

// The setter clamps, so an end value or an easing that overshoots to 1.2 is stored as 1.
Tween UITweens::DOFillAmount(Image& image, float to, float duration) {
  return engine::Tweens().To<float>(
      &image, [&image] { return image.fillAmount; }, [&image](float v) { image.fillAmount = engine::Clamp01(v); }, to,
      duration);
}

Tween UITweens::DOValue(Slider& slider, float to, float duration) {
  return engine::Tweens().To<float>(
      &slider, [&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, to, duration);
}

}  // namespace ui
