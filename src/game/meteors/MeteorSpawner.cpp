/*
 * Owns the rocks of a level from creation to entry on screen. StartSpawningMeteor builds an
 * inactive, shuffled batch through SpawnBombCluster, and ReleaseSequence then activates it rock by
 * rock, with waits taken from the level's data. In a boss stage EnabledBossMode brings in the
 * helicopter, and SpawnBombFromHeli takes rocks from the same batch list. Since both paths share
 * ToBeSpawnedMets, each rebuild stops the release and discards the unreleased rocks first. Stars
 * and the powerup carrier are served separately, by a pool and by Update.
 */
#include "game/meteors/MeteorSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorHud.h"
#include "game/meteors/Star.h"
#include "game/powerups/PowerupSpawner.h"
#include "game/session/BombDataFromJson.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/LevelBatch.h"
#include "game/session/RcPrefData.h"

namespace game {

void MeteorSpawner::Awake() {
  // A second spawner leaves Instance alone and sets _duplicate, which keeps OnEnable from
  // subscribing it to the events as well.
  if (Instance && Instance != this) {
    _duplicate = true;
    world().Destroy(this);
    return;
  }
  Instance = this;
}

void MeteorSpawner::OnDestroy() {
  // Only the registered spawner clears the pointer; a destroyed duplicate must not unregister the
  // live one.
  if (Instance == this) Instance = nullptr;
}

void MeteorSpawner::OnEnable() {
  if (_duplicate) return;
  EventHandler::StartGameCalled.Subscribe(this, &MeteorSpawner::StartSpawningMeteor);
  EventHandler::BossLevelStarted.Subscribe(this, &MeteorSpawner::EnabledBossMode);
  _starsPool.clear();
}

void MeteorSpawner::OnDisable() {
  EventHandler::StartGameCalled.Unsubscribe(this, &MeteorSpawner::StartSpawningMeteor);
  EventHandler::BossLevelStarted.Unsubscribe(this, &MeteorSpawner::EnabledBossMode);
  // SpawnBombFromCluster refuses to start while this is set, so it is cleared here for the next
  // enable.
  meteorSpawnerActive = false;
}

void MeteorSpawner::StartSpawningMeteor(bool startSpawn) {
  _gameStarted = startSpawn;
  SpawnMeteor = startSpawn;
  if (startSpawn) SpawnBombCluster(false);
}

float MeteorSpawner::WaitAfter(BombName b) const {
  switch (b) {
    case BombName::Small: return _meteorWaitTime_S;
    case BombName::Medium: return _meteorWaitTime_M;
    case BombName::Large: return _meteorWaitTime_L;
    case BombName::ExtraLarge: return _meteorWaitTime_XL;
  }
  return _meteorWaitTime_S;
}

void MeteorSpawner::SpawnBombCluster(bool bossLevel) {
  GameManager* gm = GameManager::Instance;
  // A new batch replaces whatever was still waiting to be released.
  StopRelease();
  DiscardBatch();
  if (gm) {
    gm->BombForLevel = 0;
    gm->BombDestroyed = 0;
  }
  LevelBatch batch;
  if (gm && gm->_bombDataFromJson && !gm->_bombDataFromJson->bombDataLevels.empty()) {
    const BombDataObject& band = gm->GetLevelData();
    _meteorWaitTime_S = band.GetBomb(BombName::Small).delayTime;
    _meteorWaitTime_M = band.GetBomb(BombName::Medium).delayTime;
    _meteorWaitTime_L = band.GetBomb(BombName::Large).delayTime;
    _meteorWaitTime_XL = band.GetBomb(BombName::ExtraLarge).delayTime;
    if (!bossLevel) batch = LevelBatch::ForLevel(band, gm->_currentLevel);
  }
  // Two Small and one Medium, matching the cycle of three drops in SpawnBombFromHeli.
  if (bossLevel) batch.counts = {2, 1, 0, 0};
  for (int c = 0; c < kBombCategoryCount; ++c) CreateMeteors(static_cast<BombName>(c), batch.counts[static_cast<size_t>(c)]);
  if (gm && !bossLevel) gm->BombForLevel = batch.killTarget;
  ShuffleBatch();
  _previousBomb = BombName::Small;
  if (bossLevel) return;
  // Otherwise the batch stays built but held until something calls SpawnBombFromCluster.
  if (!MeteorHud::Get().GameJustStarted() && !RcPrefData::GoToHomeAfterLevelComplete() && !GameData::IsBossLevelActive())
    SpawnBombFromCluster();
}

void MeteorSpawner::CreateMeteors(BombName b, int count) {
  const std::string& prefab = meteorPrefabs[static_cast<size_t>(b)];
  // An unregistered template adds nothing, so the batch can be smaller than the counts ask for.
  if (count <= 0 || !world().HasTemplate(prefab)) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = world().Instantiate(prefab, &gameObject());
    go->SetActive(false);
    if (Meteor* m = go->GetComponent<Meteor>()) ToBeSpawnedMets.emplace_back(m);
  }
}

void MeteorSpawner::ShuffleBatch() {
  const int n = static_cast<int>(ToBeSpawnedMets.size());
  std::vector<std::pair<int, engine::Ref<Meteor>>> keyed;
  keyed.reserve(ToBeSpawnedMets.size());
  // Each rock gets a key from 0 to n - 1 and ties keep build order: keys 2, 0, 2 put the second
  // rock first, then the first and the third.
  for (auto& m : ToBeSpawnedMets) keyed.emplace_back(engine::Random::Range(0, n), std::move(m));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) ToBeSpawnedMets[i] = std::move(keyed[i].second);
}

void MeteorSpawner::DiscardBatch() {
  // Rocks already in play are active and those that died are excluded, so only the ones still
  // waiting are destroyed.
  for (auto& ref : ToBeSpawnedMets)
    if (Meteor* m = ref.get(); m && !m->gameObject().activeSelf() && !m->HasDied()) world().Destroy(&m->gameObject());
  ToBeSpawnedMets.clear();
}

void MeteorSpawner::StopRelease() {
  if (_release) StopCoroutine(_release);
  _release = {};
  meteorSpawnerActive = false;
}

void MeteorSpawner::SpawnBombFromCluster() {
  // One release sequence at a time: a second would release the same batch twice as fast.
  if (meteorSpawnerActive) return;
  _release = StartCoroutine(ReleaseSequence());
}

bool MeteorSpawner::ReleaseMayGoOn() const {
  const GameManager* gm = GameManager::Instance;
  return SpawnMeteor && !(gm && gm->_bossDefeatedSequenceRunning);
}

engine::Coroutine MeteorSpawner::ReleaseSequence() {
  meteorSpawnerActive = true;
  MeteorHud::Get().ClearGameJustStarted();
  if (ToBeSpawnedMets.empty()) {
    co_await engine::NextFrame{};
    meteorSpawnerActive = false;
    co_return;
  }
  for (size_t i = 0;; ++i) {
    if (i >= ToBeSpawnedMets.size() || !ReleaseMayGoOn()) break;
    // The wait belongs to the rock released before: for a Large followed by a Small, the waits are
    // Small's (set by SpawnBombCluster) and then Large's.
    co_await engine::WaitForSeconds(WaitAfter(_previousBomb));
    // The run may have stopped during the wait.
    if (!ReleaseMayGoOn()) break;
    Meteor* m = ToBeSpawnedMets[i].get();
    if (!m) continue;
    const float d = leftAndRight[static_cast<size_t>(engine::Random::Range(0, 2))];
    // Direction 1 enters from the left edge and -1 from the right, at the spawner's own height.
    m->transform().SetPosition({d > 0 ? -Game::screenWidth : Game::screenWidth, transform().position().y});
    m->droppedFromHeli = false;
    m->direction = d;
    m->isResultOfFission = false;
    m->gameObject().SetActive(true);
    _previousBomb = m->GetBombCategory();
    m->SetHealth();
  }
  // Reached when the batch is used up or the run stops; rocks already released stay in play.
  DiscardBatch();
  meteorSpawnerActive = false;
  _release = {};
}

void MeteorSpawner::EnabledBossMode(bool val) {
  if (!val) {
    _enemyLevelActive = false;
    // Resetting the index makes the next stage's first drop build a new batch; enemy is kept for
    // reuse.
    _heliBombIndex = 0;
    if (_helicopterTimer) StopCoroutine(_helicopterTimer);
    _helicopterTimer = {};
    return;
  }
  // A revive raises the event again during the same stage: one timer per stage.
  if (_enemyLevelActive) return;
  _enemyLevelActive = true;
  const GameManager* gm = GameManager::Instance;
  const float level = static_cast<float>(gm ? gm->_currentLevel : 1);
  // The result is stored back, so reductions add up over stages: from 10, level 10 gives 9, level
  // 20 then 7, and level 30 stops at the floor of 6.
  const float delay = std::max(6.0f, _spawnEnemyDelay - 0.1f * level);
  _spawnEnemyDelay = delay;
  const bool roaming = RcPrefData::ShowNewBoss();
  if (!enemy && world().HasTemplate(_EnemyHelicopter)) {
    engine::GameObject* heli = world().Instantiate(_EnemyHelicopter, &gameObject());
    // The crossing helicopter waits off screen until its first pass.
    if (!roaming) heli->SetActive(false);
    enemy = heli;
  }
  if (roaming) return;
  _helicopterTimer = StartCoroutine(HelicopterTimer(delay));
}

engine::Coroutine MeteorSpawner::HelicopterTimer(float delay) {
  const engine::WaitForSeconds wait(delay);
  while (_enemyLevelActive) {
    co_await wait;
    if (!_enemyLevelActive) break;
    const GameManager* gm = GameManager::Instance;
    engine::GameObject* heli = enemy.get();
    // A helicopter still on its pass is left alone, and a tick missed here waits a whole delay
    // again.
    if (heli && !heli->activeSelf() && gm && gm->_PlayerIsLiving) heli->SetActive(true);
  }
}

void MeteorSpawner::SpawnBombFromHeli(const engine::Transform& pos) {
  if (_heliBombIndex == 0) SpawnBombCluster(true);
  // An empty batch on the first drop leaves the index at 0, so the next drop builds again.
  if (ToBeSpawnedMets.empty()) return;
  // The clamp covers a batch cut short by a missing template: with two rocks, index 2 becomes 1,
  // which is then skipped if already active.
  const size_t index = static_cast<size_t>(std::clamp(_heliBombIndex, 0, static_cast<int>(ToBeSpawnedMets.size()) - 1));
  _heliBombIndex = (_heliBombIndex + 1) % 3;
  Meteor* m = ToBeSpawnedMets[index].get();
  if (!m || m->gameObject().activeSelf()) return;
  m->transform().SetPosition(pos.position());
  m->droppedFromHeli = true;
  m->isResultOfFission = false;
  m->gameObject().SetActive(true);
  _previousBomb = m->GetBombCategory();
  m->SetHealth();
}

Meteor* MeteorSpawner::GetSelectedMeteor(BombName bombName) {
  const std::string& prefab = meteorPrefabs[static_cast<size_t>(bombName)];
  if (!world().HasTemplate(prefab)) return nullptr;
  engine::GameObject* go = world().Instantiate(prefab, &gameObject());
  // Active at once, unlike batch rocks; SplitMeteor places it and sets its health afterwards.
  go->SetActive(true);
  return go->GetComponent<Meteor>();
}

Star* MeteorSpawner::GetStarFromPool() {
  // Empty references are dropped until a live star turns up; only an exhausted pool leads to a new
  // one.
  while (!_starsPool.empty()) {
    Star* s = _starsPool.front().get();
    _starsPool.pop_front();
    if (s) return s;
  }
  if (!world().HasTemplate(_starPrefab)) return nullptr;
  engine::GameObject* go = world().Instantiate(_starPrefab, &gameObject());
  go->SetActive(false);
  return go->GetComponent<Star>();
}

void MeteorSpawner::SetPowerupSpawner(PowerupSpawner* ps) { _powerupSpawner = ps; }

void MeteorSpawner::SendToStarPool(Star* s) {
  if (s) _starsPool.emplace_back(s);
}

void MeteorSpawner::Update() {
  const GameManager* gm = GameManager::Instance;
  // Counts game time up to the delay; past it, the carrier check runs each frame and the timer
  // resets only once the carrier is sent.
  if (_spawnPowerupTime < _spawnPowerupDelay && _gameStarted) {
    _spawnPowerupTime += engine::Time::deltaTime();
    return;
  }
  PowerupSpawner* carrier = _powerupSpawner.get();
  if (carrier && !carrier->gameObject().activeSelf() && _gameStarted && gm && gm->_PlayerIsLiving &&
      !gm->_bossDefeatedSequenceRunning) {
    carrier->gameObject().SetActive(true);
    _spawnPowerupTime = 0;
  }
}

}  // namespace game
