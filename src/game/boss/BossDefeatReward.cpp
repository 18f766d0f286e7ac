/*
 * Presents one reward card: SetCard fills in the icon and count, and AnimateOut starts its
 * position, scale and alpha tweens together.
 */
#include "game/boss/BossDefeatReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

void BossDefeatReward::Awake() {
  if (!rt) rt = gameObject().GetComponent<ui::RectTransform>();
  if (!cg) cg = gameObject().GetComponent<ui::CanvasGroup>();
  // Awake must run before AnimateOut, which moves the card away and uses this as the point to
  // return to.
  inItPos = transform().position();
}

void BossDefeatReward::SetCard(render::Sprite icon, int count) {
  if (ui::Image* image = _icon.get()) image->sprite = icon;
  if (ui::Text* text = _count.get()) text->text = std::to_string(count);
}

void BossDefeatReward::AnimateOut(engine::Vec2 startPos) {
  engine::TweenManager& tw = engine::Tweens();
  tw.Kill(transform());
  transform().SetPosition(startPos);
  transform().SetLocalScale({0, 0});
  if (ui::CanvasGroup* group = cg.get()) {
    // The fade targets the group, not the transform, so a replay has to stop it separately.
    tw.Kill(group);
    group->alpha = 0;
    ui::UITweens::DOFade(*group, 1, kAnimateTime).SetUpdate(true);
  }
  tw.DOMove(transform(), inItPos, kAnimateTime).SetEase(engine::Ease::Linear).SetUpdate(true);
  tw.DOScale(transform(), 1.0f, kAnimateTime).SetUpdate(true);
}

}  // namespace game
