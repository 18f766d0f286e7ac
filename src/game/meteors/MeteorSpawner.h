#pragma once
// Builds each level's batch of meteors, releases them one by one from the sides of the
// screen, keeps the pool of reward stars, sends the powerup carrier now and then, and
// during a boss stage brings in the helicopter and supplies the meteors it drops.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/session/BombName.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Cannon;
class Meteor;
class PowerupSpawner;
class Star;

class MeteorSpawner : public engine::Behaviour {
 public:
  static inline MeteorSpawner* Instance = nullptr;

  // Meteor templates indexed by BombName.
  std::array<std::string, kBombCategoryCount> meteorPrefabs{"Meteor_Small", "Meteor_Medium", "Meteor_Large",
                                                            "Meteor_ExtraLarge"};
  engine::Ref<PowerupSpawner> _powerupSpawner;
  std::string _EnemyHelicopter = "EnemyHelicopter";
  engine::Ref<engine::GameObject> enemy;
  std::string _starPrefab = "Star";
  std::deque<engine::Ref<Star>> _starsPool;
  std::array<float, 2> leftAndRight{-1.0f, 1.0f};
  float _spawnPowerupTime = 0;
  float _spawnPowerupDelay = 13;
  float _spawnEnemyDelay = 10;
  bool _gameStarted = false;
  bool _enemyLevelActive = false;
  // The categories' release waits (seconds of game time), from the band in use.
  float _meteorWaitTime_S = 0, _meteorWaitTime_M = 0, _meteorWaitTime_L = 0, _meteorWaitTime_XL = 0;
  BombName _previousBomb = BombName::Small;
  int _heliBombIndex = 0;
  std::vector<engine::Ref<Meteor>> ToBeSpawnedMets;
  engine::Ref<Cannon> _cannon;
  bool SpawnMeteor = true;
  bool meteorSpawnerActive = false;

  void StartSpawningMeteor(bool startSpawn);
  void SpawnBombCluster(bool bossLevel);
  void SpawnBombFromCluster();
  void EnabledBossMode(bool val);
  void SpawnBombFromHeli(const engine::Transform& pos);
  // A meteor of that category, created enabled under the spawner (split children).
  Meteor* GetSelectedMeteor(BombName bombName);
  Star* GetStarFromPool();
  void SendToStarPool(Star* s);
  PowerupSpawner* GetPowerupSpawner() const { return _powerupSpawner.get(); }
  void SetPowerupSpawner(PowerupSpawner* ps);
  // The wait after releasing a meteor of this category.
  float WaitAfter(BombName b) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Appends `count` inactive meteors of category b to the batch.
  void CreateMeteors(BombName b, int count);
  void ShuffleBatch();
  // Destroys the meteors of the batch that were never released and empties it.
  void DiscardBatch();
  void StopRelease();
  bool ReleaseMayGoOn() const;
  engine::Coroutine ReleaseSequence();
  engine::Coroutine HelicopterTimer(float delay);

  engine::CoroutineHandle _release;
  engine::CoroutineHandle _helicopterTimer;
  bool _duplicate = false;
};

}  // namespace game
