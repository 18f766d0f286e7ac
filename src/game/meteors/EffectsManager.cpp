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

// An idle item of the pool, or a new hidden one made from `prefab` under `owner` and
// added to the pool; null when the template is missing or lacks the component.
template <class T>
T* TakeFromPool(std::vector<engine::Ref<T>>& pool, const std::string& prefab, engine::GameObject& owner) {
  if (T* idle = FindIdle(pool)) return idle;
  engine::World& world = owner.world();
  if (!world.HasTemplate(prefab)) return nullptr;
  engine::GameObject* go = world.Instantiate(prefab, &owner);
  go->SetActive(false);
  T* item = go->GetComponent<T>();
  if (item) pool.emplace_back(item);
  return item;
}

}  // namespace

void EffectsManager::Awake() {
  if (!Instance) Instance = this;
}

void EffectsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EffectsManager::ShowBlastEffect(float scale, const engine::Transform& positionAndScale, engine::Color tint) {
  MeteorBlast* blast = TakeFromPool(_blasts, _blastPrefab, gameObject());
  if (!blast) return;
  blast->pooled = true;
  engine::GameObject& go = blast->gameObject();
  go.transform().SetPosition(positionAndScale.position());
  if (engine::GameObject* visual = go.GetChild(0)) {
    visual->transform().SetLocalScale({scale, scale});
    if (BlastBurst* burst = visual->GetComponent<BlastBurst>()) burst->tint = tint;
  }
  go.SetActive(true);
}

void EffectsManager::ShowHitSpark(engine::Vec2 at, engine::Vec2 away, engine::Color tint) {
  if (HitSpark* spark = TakeFromPool(_sparks, _hitSparkPrefab, gameObject())) spark->Play(at, away, tint);
}

void EffectsManager::AdvanceCombo(engine::Vec2 at) {
  ++comboCount;
  if (comboCount < 3) return;
  ComboText* text = TakeFromPool(_comboTexts, _comboTextPrefab, gameObject());
  if (!text) return;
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
