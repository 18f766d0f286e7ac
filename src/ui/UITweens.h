#pragma once
// Tween shorthands for UI elements, on top of the engine's generic To():
//
//   ui::UITweens::DOAnchorPos(*topBar, {0, 0}, 0.5f).SetUpdate(true);
//   ui::UITweens::DOFade(*group, 0, 0.15f).SetEase(engine::Ease::InQuad);
//   ui::UITweens::DOFillAmount(*timer, 0, 5);
//
// Rectangle tweens target the element's GameObject, like the Transform tweens, so
// killing by the transform stops them too; graphic and group tweens target the
// component. All use the current world's tween manager.
#include "engine/Math.h"
#include "engine/Tween.h"

namespace ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

class UITweens {
 public:
  using Tween = engine::Tween;
  using Vec2 = engine::Vec2;

  static Tween DOAnchorPos(RectTransform& rt, Vec2 to, float duration);
  static Tween DOAnchorPosX(RectTransform& rt, float x, float duration);
  static Tween DOAnchorPosY(RectTransform& rt, float y, float duration);
  static Tween DOSizeDelta(RectTransform& rt, Vec2 to, float duration);
  // Uniform scale of the element (its Transform's local scale).
  static Tween DOScale(RectTransform& rt, float to, float duration);
  // Alpha of an image's or a text's colour.
  static Tween DOFade(Graphic& g, float alpha, float duration);
  static Tween DOFade(CanvasGroup& g, float alpha, float duration);
  static Tween DOColor(Graphic& g, engine::Color to, float duration);
  static Tween DOFillAmount(Image& image, float to, float duration);
  static Tween DOValue(Slider& slider, float to, float duration);
};

}  // namespace ui
