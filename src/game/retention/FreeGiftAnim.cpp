/*
 * Builds the shake loop on enabling and kills it on disabling, so switching the component on and
 * off is what starts and stops the shaking.
 */
#include "game/retention/FreeGiftAnim.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace game {

void FreeGiftAnim::OnEnable() {
  engine::TweenManager& tw = engine::Tweens();
  transform().SetLocalRotation(0);
  loop_ = tw.NewSequence();
  // One round lasts 2 + 2 + 2 + 1 = 7 seconds.
  loop_.Append(tw.DOShakeRotation(transform(), 2, 15, 3, 90)).AppendInterval(2).Append(tw.DOShakeRotation(transform(), 2, 15, 3, 90)).AppendInterval(1);
  loop_.SetLoops(-1).SetUpdate(true).SetTarget(this);
}

void FreeGiftAnim::OnDisable() {
  loop_.Kill();
  // A kill in mid-shake would leave the gift tilted.
  transform().SetLocalRotation(0);
}

}  // namespace game
