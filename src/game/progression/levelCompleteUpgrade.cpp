/*
 * Adds a brief flash of the level text to the basic upgrade row. The base class buys and writes
 * the text first, then the flash shows it, fades it in and out, and hides it again.
 */
#include "game/progression/levelCompleteUpgrade.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

void levelCompleteUpgrade::OnEnable() {
  UpgradeScript::OnEnable();
  // Also clears a flash that was cut off when the button was last disabled.
  if (ui::Text* t = _UpgradeLevelText.get()) t->gameObject().SetActive(false);
}

void levelCompleteUpgrade::OnDisable() {
  _flash.Kill();
  UpgradeScript::OnDisable();
}

void levelCompleteUpgrade::ApplyUpgrade(UpgradeType type, bool directApply) {
  UpgradeScript::ApplyUpgrade(type, directApply);
  ui::Text* t = _UpgradeLevelText.get();
  if (!t) return;
  // A second press within the 2.7 seconds would otherwise leave the older sequence to hide the
  // text in the middle of the new flash.
  _flash.Kill();
  t->gameObject().SetActive(true);
  t->color.a = 0;
  engine::Sequence s = engine::Tweens().NewSequence();
  s.Append(ui::UITweens::DOFade(*t, 1, 0.2f)).Append(ui::UITweens::DOFade(*t, 0, 2.5f));
  // The screen stands over a stopped game: its motion runs on real time.
  s.SetUpdate(true).OnComplete([ref = engine::Ref<ui::Text>(t)] {
    if (ui::Text* l = ref.get()) l->gameObject().SetActive(false);
  });
  _flash = s;
}

}  // namespace game
