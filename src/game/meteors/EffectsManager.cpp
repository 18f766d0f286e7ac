#include "game/meteors/EffectsManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/meteors/BlastBurst.h"
#include "game/meteors/ComboText.h"
#include "game/meteors/HitSpark.h"
#include "game/meteors/MeteorBlast.h"
#include "game/meteors/MeteorStyle.h"
#include "render/Camera.h"

namespace game {
namespace {

// An inactive pooled item, or null when every one is busy. Destroyed ones are dropped.
template <class T>
T* FindIdle(std::vector<engine::Ref<T>>& pool) {
  T* idle = nullptr;
  for (size_t i = 0; i < pool.size();) {
    T* item = pool[i].get();
    if (!item) {
      pool[i] = pool.back();
      pool.pop_back();
      continue;
    }
    if (!idle && !item->gameObject().activeSelf()) idle = item;
    ++i;
  }
  return idle;
}

}  // namespace

void EffectsManager::Awake() {
  if (!Instance) Instance = this;
}

void EffectsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EffectsManager::ShowBlastEffect(float scale, const engine::Transform& positionAndScale, engine::Color tint) {
  MeteorBlast* blast = FindIdle(_blasts);
  if (!blast) {
    if (!world().HasTemplate(_blastPrefab)) return;
    engine::GameObject* go = world().Instantiate(_blastPrefab, &gameObject());
    go->SetActive(false);
    blast = go->GetComponent<MeteorBlast>();
    if (!blast) return;
    blast->pooled = true;
    _blasts.emplace_back(blast);
  }
  engine::GameObject& go = blast->gameObject();
  go.transform().SetPosition(positionAndScale.position());
  if (engine::GameObject* visual = go.GetChild(0)) {
    visual->transform().SetLocalScale({scale, scale});
    if (BlastBurst* burst = visual->GetComponent<BlastBurst>()) burst->tint = tint;
  }
  go.SetActive(true);
}

void EffectsManager::ShowHitSpark(engine::Vec2 at, engine::Vec2 away, engine::Color tint) {
  HitSpark* spark = FindIdle(_sparks);
  if (!spark) {
    if (!world().HasTemplate(_hitSparkPrefab)) return;
    engine::GameObject* go = world().Instantiate(_hitSparkPrefab, &gameObject());
    go->SetActive(false);
    spark = go->GetComponent<HitSpark>();
    if (!spark) return;
    _sparks.emplace_back(spark);
  }
  spark->Play(at, away, tint);
}

void EffectsManager::AdvanceCombo(engine::Vec2 at) {
  ++comboCount;
  if (comboCount < 3) return;
  ComboText* text = FindIdle(_comboTexts);
  if (!text) {
    if (!world().HasTemplate(_comboTextPrefab)) return;
    engine::GameObject* go = world().Instantiate(_comboTextPrefab, &gameObject());
    go->SetActive(false);
    text = go->GetComponent<ComboText>();
    if (!text) return;
    _comboTexts.emplace_back(text);
  }
  const Compliment& c = kCompliments[engine::Random::Range(0, 5)];
  text->Show(c.text, c.color, at);
}

void EffectsManager::ShakeScreen() {
  render::Camera* cam = render::Camera::main();
  if (!cam) return;
  // Finish a running shake first so the camera never drifts from its rest position.
  _shake.Kill(true);
  _shake = engine::Tweens().DOShakePosition(cam->transform(), meteor_style::kShakeTime,
                                            {meteor_style::kShakeAmplitude, meteor_style::kShakeAmplitude}, 20);
}

}  // namespace game
