#include "game/tutorial/HandMovement.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace game {

void HandMovement::OnEnable() {
  engine::Transform& t = transform();
  t.SetLocalScale({1, 1});
  t.SetLocalRotation(-kAngle);
  engine::TweenManager& tweens = engine::Tweens();
  seq = tweens.NewSequence();
  seq.Append(tweens.DOScale(t, kGrow, kScaleTime))
      .Join(tweens.DOLocalRotate(t, kAngle, kTurnTime))
      .Append(tweens.DOScale(t, 1.0f, kScaleTime))
      .Join(tweens.DOLocalRotate(t, -kAngle, kTurnTime));
  seq.SetLoops(-1).SetUpdate(true).SetTarget(&gameObject());
  if (disableOut) StartCoroutine(HideLater());
}

// A looping sequence is only ever ended by its target: kill it so it does not outlive
// the hint.
void HandMovement::OnDisable() {
  engine::Tweens().Kill(transform());
  transform().SetLocalScale({1, 1});
  transform().SetLocalRotation(0);
}

engine::Coroutine HandMovement::HideLater() {
  co_await engine::WaitForSecondsRealtime(kHideStep);
  co_await engine::WaitForSecondsRealtime(kHideStep);
  gameObject().SetActive(false);
}

}  // namespace game
