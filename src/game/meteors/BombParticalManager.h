#pragma once
// The pool of ground dust puffs: each bounce of a rock takes one. One per scene.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class DustPuff;

class BombParticalManager : public engine::Behaviour {
 public:
  static inline BombParticalManager* Instance = nullptr;
  static constexpr int kInitialPuffs = 5;

  std::string _particalPrefab = "DustPuff";

  // A puff at the rock's position and scale.
  void SpawnPartical(const engine::Transform& at);
  void ReturnToPool(DustPuff* puff);
  size_t PooledCount() const { return _pool.size(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  DustPuff* CreatePuff();
  std::vector<engine::Ref<DustPuff>> _pool;
};

}  // namespace game
