/*
 * Gives a screen's content a scale tween and a fade tween, lists both in a MenuTweening on the
 * screen root and sets the menu's _useAnimation flag.
 */
#include "game/menus/kit/PopMotion.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuTweening.h"
#include "game/menus/TweenUI.h"
#include "game/menus/kit/KitStyle.h"

namespace game::kit {

namespace {

TweenUI* AddTween(engine::GameObject& go, AnimationTypes type, engine::Vec2 from, engine::Vec2 to) {
  auto* t = go.AddComponent<TweenUI>();
  t->_ignoreTimeScale = true;
  t->_onEnable = {style::kOpenSeconds, 0, from, to, type, engine::Ease::OutBack, {}};
  // The exit swaps from and to, so the close starts from the values the open ended on.
  t->_onDisable = {style::kCloseSeconds, 0, to, from, type, engine::Ease::InQuad, {}};
  // OutBack overshoots its end value, which suits a scale but would push the alpha past 1.
  if (type == AnimationTypes::Fade) t->_onEnable._easeType = engine::Ease::OutQuad;
  return t;
}

}  // namespace

void PopMotion::Add(engine::GameObject& screenRoot, engine::GameObject& content, Menu& menu) {
  auto* motion = screenRoot.AddComponent<MenuTweening>();
  const engine::Vec2 small{style::kOpenScale, style::kOpenScale};
  motion->_objectToAnimate.emplace_back(AddTween(content, AnimationTypes::Scale, small, {1, 1}));
  motion->_objectToAnimate.emplace_back(AddTween(content, AnimationTypes::Fade, {0, 0}, {1, 1}));
  menu._useAnimation = true;
}

}  // namespace game::kit
