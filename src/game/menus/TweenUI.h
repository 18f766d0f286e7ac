#pragma once
// Per-element animator of a screen: an entry animation when the element is enabled
// and an exit animation on HandleOnDisable. The element itself is deactivated by its
// screen (MenuTweening) or by the toast.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/menus/TweenStat.h"

namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace ui

namespace game {

class TweenUI : public engine::Behaviour {
 public:
  bool _setOnEnable = true;
  bool _ignoreTimeScale = false;
  TweenStat _onEnable;
  TweenStat _onDisable;
  engine::Ref<ui::CanvasGroup> _cg;
  engine::Ref<ui::Button> _btn;
  engine::Ref<ui::RectTransform> _rect;
  engine::Vec2 _defaultPos{};

  void HandleOnDisable();

  void Awake() override;
  void OnEnable() override;

 private:
  void ResetElement();
  void Play(TweenStat& stat);
};

}  // namespace game
