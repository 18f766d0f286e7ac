/*
 * Builds one tween sequence per activation and tags it with the canvas group, so the group is the
 * handle by which OnDisable cancels it.
 */
#include "game/meteors/WavePanelScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

namespace game {

void WavePanelScript::OnEnable() {
  // The wave being announced is one past those finished: 0 of 5 completed reads "WAVE 1/5".
  if (ui::Text* text = _waveText.get())
    text->text = "WAVE " + std::to_string(completedWaves + 1) + "/" + std::to_string(totalWaves);
  ui::CanvasGroup* group = _group.get();
  if (!group) return;
  auto& tweens = engine::Tweens();
  group->alpha = 0;
  auto fade = [&tweens, group](float to, float seconds) {
    return tweens.To<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, seconds)
        .SetEase(engine::Ease::Linear);
  };
  // Held as a Ref and tested in the callback, since the panel may be gone when the sequence ends.
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Sequence seq = tweens.NewSequence();
  seq.Append(fade(1, 0.2f)).AppendInterval(0.5f).Append(fade(0, 0.3f)).SetUpdate(true).SetTarget(group).OnComplete([self] {
    if (engine::GameObject* go = self.get()) go->SetActive(false);
  });
}

void WavePanelScript::OnDisable() {
  if (ui::CanvasGroup* group = _group.get()) engine::Tweens().Kill(group);
}

}  // namespace game
