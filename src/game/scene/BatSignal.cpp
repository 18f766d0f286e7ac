/*
 * Builds one looping tween sequence in Start, from a hidden state set beforehand, and kills it in
 * OnDestroy so that it does not outlive the component.
 */
#include "game/scene/BatSignal.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kStartDelay = 3, kStep = 1.5f, kHold = 3;
}

void BatSignal::Start() {
  engine::GameObject* light = lightEffect.get();
  render::SpriteRenderer* sign = batSignal.get();
  if (!light || !sign) return;
  engine::TweenManager& tweens = engine::Tweens();
  light->transform().SetLocalScale({0, 0});
  sign->color.a = 0;
  const engine::Ref<render::SpriteRenderer> ref(sign);
  // The setter fetches the sign through the Ref at each step, so a sign that has gone is skipped.
  auto fade = [&tweens, ref](float from, float to) {
    return tweens.Value(ref.get(), from, to, kStep, [ref](float a) {
      if (render::SpriteRenderer* s = ref.get()) s->color.a = a;
    });
  };
  // One round lasts 1.5 + 1.5 + 3 + 1.5 + 1.5 = 9 s.
  _loop = tweens.NewSequence();
  _loop.Append(tweens.DOScale(light->transform(), 1, kStep))
      .Append(fade(0, 1))
      .AppendInterval(kHold)
      .Append(fade(1, 0))
      .Append(tweens.DOScale(light->transform(), 0, kStep))
      .SetLoops(-1)
      .SetDelay(kStartDelay)
      .SetUpdate(true)
      .SetTarget(&gameObject());
}

void BatSignal::OnDestroy() { _loop.Kill(); }

}  // namespace game
