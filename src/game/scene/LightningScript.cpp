/*
 * Flashes two randomly picked bolts in an endless coroutine. Enabling hides both bolts, sets the
 * waits and starts Cycle; disabling stops it and hides them again, so a flash cut short does not
 * stay lit. Show stretches a bolt into place while Cycle times when it goes dark.
 */
#include "game/scene/LightningScript.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 0.02f;
}

void LightningScript::OnEnable() {
  ResetFlashes(false);
  _wait_1 = 0.08f;
  _wait_2 = 2.5f;
  StartCoroutine(Cycle());
}

void LightningScript::OnDisable() {
  StopAllCoroutines();
  ResetFlashes(false);
}

void LightningScript::ResetFlashes(bool shown) {
  for (engine::GameObject* flash : {_lightning_1.get(), _lightning_2.get()}) {
    if (!flash) continue;
    // A grow tween still running would overwrite the scale set below.
    engine::Tweens().Kill(flash->transform());
    flash->transform().SetLocalScale({1, 1});
    flash->SetActive(shown);
  }
}

engine::GameObject* LightningScript::Pick() {
  // The range ends at 1.1, so the first bolt comes up about 45% of the time (0.5 / 1.1), and both
  // picks may be the same bolt.
  return std::uniform_real_distribution<float>(0, 1.1f)(_random) < 0.5f ? _lightning_1.get() : _lightning_2.get();
}

void LightningScript::Show(engine::GameObject& flash) {
  _ran = std::uniform_real_distribution<float>(0.5f, 1.1f)(_random);
  engine::Transform& t = flash.transform();
  engine::Tweens().Kill(t);
  t.SetLocalScale({_scale, _scale * _ran});
  flash.SetActive(true);
  engine::Tweens().DOScale(t, {_scale, _scale}, kGrowSeconds).SetUpdate(true);
}

engine::Coroutine LightningScript::Cycle() {
  for (;;) {
    _reff1 = Pick();
    _reff2 = Pick();
    co_await engine::WaitForSecondsRealtime(_wait_2);
    if (engine::GameObject* first = _reff1.get()) {
      Show(*first);
      co_await engine::WaitForSecondsRealtime(_wait_1);
      first->SetActive(false);
    }
    // With both bolts set, a cycle waits about 2.5 + 4 * 0.08 = 2.82 s.
    co_await engine::WaitForSecondsRealtime(_wait_1);
    co_await engine::WaitForSecondsRealtime(_wait_1);
    if (engine::GameObject* second = _reff2.get()) {
      Show(*second);
      co_await engine::WaitForSecondsRealtime(_wait_1);
      second->SetActive(false);
    }
  }
}

}  // namespace game
