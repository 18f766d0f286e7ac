/*
 * Keeps idle dust puffs for reuse: Start fills the pool, SpawnPartical takes a puff out and
 * activates it, and the puff comes back through ReturnToPool when it has faded. An empty pool is
 * met with a newly created puff.
 */
#include "game/meteors/BombParticalManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/meteors/DustPuff.h"

namespace game {

void BombParticalManager::Awake() {
  if (!Instance) Instance = this;
}

void BombParticalManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BombParticalManager::Start() {
  for (int i = 0; i < kInitialPuffs; ++i)
    if (DustPuff* p = CreatePuff()) _pool.emplace_back(p);
}

DustPuff* BombParticalManager::CreatePuff() {
  if (!world().HasTemplate(_particalPrefab)) return nullptr;
  engine::GameObject* go = world().Instantiate(_particalPrefab, &gameObject());
  go->SetActive(false);
  return go->GetComponent<DustPuff>();
}

void BombParticalManager::SpawnPartical(const engine::Transform& at) {
  DustPuff* puff = nullptr;
  // A pooled Ref may have lost its puff; such entries are dropped until a live one turns up.
  while (!_pool.empty() && !puff) {
    puff = _pool.back().get();
    _pool.pop_back();
  }
  if (!puff) puff = CreatePuff();
  if (!puff) return;
  engine::Transform& t = puff->transform();
  t.SetPosition(at.position());
  t.SetLocalScale(at.lossyScale());
  // Activation comes last, so the puff's age restarts with its place and scale already set.
  puff->gameObject().SetActive(true);
}

void BombParticalManager::ReturnToPool(DustPuff* puff) {
  if (puff) _pool.emplace_back(puff);
}

}  // namespace game
