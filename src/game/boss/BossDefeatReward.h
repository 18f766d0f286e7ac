#pragma once
// The card that shows one boss-defeat reward: its icon and count. When the reward is
// paid the card flies back from where it was earned into its resting place, fading in
// and growing, in real time (the game is paused behind the panel).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class BossDefeatReward : public engine::Behaviour {
 public:
  static constexpr float kAnimateTime = 0.2f;

  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Text> _count;
  engine::Ref<ui::CanvasGroup> cg;
  engine::Ref<ui::RectTransform> rt;
  engine::Vec2 inItPos{};  // world position at creation

  void SetCard(render::Sprite icon, int count);
  void AnimateOut(engine::Vec2 startPos);

  void Awake() override;
};

}  // namespace game
