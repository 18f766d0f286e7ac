/*
 * Builds a looping scale sequence on enable and kills it on disable, so each enabling starts a new
 * pulse from the rest scale.
 */
#include "game/retention/ScaleAnimationDailyReward.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace game {

void ScaleAnimationDailyReward::OnEnable() {
  engine::TweenManager& tw = engine::Tweens();
  engine::Transform& t = transform();
  t.SetLocalScale({transformScale, transformScale});
  pulse_ = tw.NewSequence();
  pulse_.Append(tw.DOScale(t, transformScale * 1.05f, scale))
      .AppendInterval(0.1f * scale)
      .Append(tw.DOScale(t, transformScale, scale))
      .AppendInterval(0.1f * scale);
  pulse_.SetLoops(-1).SetUpdate(true).SetTarget(this);
}

void ScaleAnimationDailyReward::OnDisable() {
  // Killed before the reset, so no running tween overwrites the rest scale.
  pulse_.Kill();
  transform().SetLocalScale({transformScale, transformScale});
}

}  // namespace game
