/*
 * Flies the boss, times its bomb volleys and turns hits into damage, score and defeat. Awake fixes
 * the look, full health and flight style; OnEnable places the helicopter and starts
 * VolleyScheduler, whose volley coroutines poll the position that Update moves. Full health stays
 * in _health, while the remaining health lives on GameManager, where hits lower it and StartVolley
 * reads it to choose the volley. The hit that empties it leads through Defeat to
 * DestructionSequence, where the order of steps matters. OnDisable clears what an interrupted
 * flash or volley would leave behind.
 */
#include "game/boss/EnemyHelicopterScript.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/boss/BossArt.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorBullets.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/powerups/powerup.h"
#include "game/progression/TankProperties.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/Tags.h"
#include "physics/Collider2D.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kArrived = 0.1f;
constexpr float kBombScale = 0.8f;
constexpr float kBombGrowTime = 1.0f;
constexpr float kFlashScale = 1.1f;
// Used for growing and again for shrinking, so a whole flash takes 0.2 s.
constexpr float kFlashTime = 0.1f;

// Truncation toward zero, with NaN as 0 and the range held inside 32 bits (the result
// is clamped there anyway, and the level product then fits in 64 bits).
int64_t Truncate(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int64_t>(std::clamp(v, static_cast<float>(INT32_MIN), static_cast<float>(INT32_MAX)));
}

// Without a session the level counts as 1, which keeps FullHealth and StartVolley on their
// below-level-10 branches.
int CurrentLevel() {
  const GameManager* gm = GameManager::Instance;
  return gm ? gm->_currentLevel : 1;
}

bool PlayerIsLiving() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->_PlayerIsLiving;
}

}  // namespace

// With base 100, factor 1, bullet speed 2 and damage level 3, f is ((2 - 1.5) * 2 + 1) * 1 * 3 = 6
// and health is 106. From level 10 on this is scaled by level / 10 and f + 1 is added: level 15
// gives 15 * 106 / 10 + 6 + 1 = 166.
int EnemyHelicopterScript::FullHealth(int level, int baseHealth, float bombNumberFactor, float bulletSpeed,
                                      int bulletDamageLevel) {
  // Step by step in float, as the formula is written.
  float f = (bulletSpeed - 1.5f) * 2;
  f = f + 1;
  f = bombNumberFactor * f;
  f = f * static_cast<float>(bulletDamageLevel);
  int64_t h = Truncate(static_cast<float>(baseHealth) + f);
  if (level >= 10) {
    // INT32_MAX rounds up to 2^31 as a float, so Truncate can return one more than an int holds;
    // the clamp brings it back. Multiplying before dividing keeps the fraction of level / 10.
    h = (static_cast<int64_t>(level) * std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)) / 10;
    h = h + Truncate(f) + 1;
  }
  return static_cast<int>(std::clamp<int64_t>(h, 1, INT32_MAX));
}

// Returns null when index is outside the table; callers then leave the sprites alone or fall back
// to bomb state 0.
const EnemyHelicopter* EnemyHelicopterScript::Look() const {
  const auto& looks = _helicopterData.enemyHelicopters;
  if (index < 0 || static_cast<size_t>(index) >= looks.size()) return nullptr;
  return &looks[static_cast<size_t>(index)];
}

void EnemyHelicopterScript::RestoreBodySprite() {
  const EnemyHelicopter* look = Look();
  if (render::SpriteRenderer* body = _helicopterBody.get(); body && look) body->sprite = look->HelicopterBody;
}

void EnemyHelicopterScript::Awake() {
  _roaming = RcPrefData::ShowNewBoss();
  if (!_collider) _collider = gameObject().GetComponent<physics::Collider2D>();
  const int looks = static_cast<int>(_helicopterData.enemyHelicopters.size());
  index = looks > 0 ? engine::Random::Range(0, looks) : 0;
  // Taken from the level and upgrades at this moment; later upgrades do not change it. The same
  // value goes to the session below so that the remaining health starts full.
  _health = FullHealth(CurrentLevel(), RcPrefData::BossHelicopterHealth(), RcPrefData::bombNumberFactor(),
                       GameData::BulletSpeed(), GameData::BulletDamageLevel());
  if (const EnemyHelicopter* look = Look()) {
    if (render::SpriteRenderer* body = _helicopterBody.get()) body->sprite = look->HelicopterBody;
    if (render::SpriteRenderer* pilot = _character.get()) pilot->sprite = look->character;
  }
  if (engine::GameObject* rotor = _mainRotor.get())
    if (auto* r = rotor->GetComponent<render::SpriteRenderer>(); r && _actualRotor.valid()) r->sprite = _actualRotor;
  if (GameManager* gm = GameManager::Instance) {
    gm->_currentBossHealthPercentage = 1;
    gm->_currentEnemyHelicopterHealth = _health;
  }
  // The resting scale that flashes grow from and return to, so it has to be read before a hit can
  // change it.
  helicopterScale = transform().localScale();
  // One third of the screenWidth + 2 * _spawnerOffset stretch along which BombVolley spaces its
  // drops.
  _pathLength = (Game::screenWidth + 2 * _spawnerOffset) / 3;
}

void EnemyHelicopterScript::OnEnable() {
  SubscribePause();
  deltaStayTime = 0;
  _posLerp = 0;
  // Entering from the left flies toward positive x: facing 0.
  direction = DrawDirection();
  const float edge = Game::screenWidth + _spawnerOffset;
  // A crossing helicopter gets its flight height on the first Update; a roaming one really does
  // fly in from kEntryHeight.
  _position = {direction < 0 ? -edge : edge, kEntryHeight};
  SetFacing(direction < 0 ? 0 : 180);
  transform().SetPosition(_position);
  preX = _position.x;
  for (const auto& part : {_helicopterBody, _character})
    if (render::SpriteRenderer* r = part.get()) r->gameObject().SetActive(true);
  if (engine::GameObject* rotor = _mainRotor.get()) rotor->SetActive(true);
  _engine.Play();
  StartCoroutine(VolleyScheduler());
  if (_roaming) {
    if (const GameManager* gm = GameManager::Instance) destinationPoints = {gm->p1, gm->p2, gm->p3};
    // No point has been visited yet, so the first draw may be any of the three.
    PickDestination(false);
  }
}

// Stops the tweens aimed at this helicopter and its body, leaving those of other objects running,
// unlike the KillAll used on defeat.
void EnemyHelicopterScript::StopOwnTweens() {
  engine::TweenManager& tw = engine::Tweens();
  tw.Kill(transform());
  if (render::SpriteRenderer* body = _helicopterBody.get()) {
    tw.Kill(body);
    tw.Kill(body->transform());
  }
  _damageAnimationRunning = false;
}

void EnemyHelicopterScript::OnDisable() {
  CancelInvoke();
  UnsubscribePause();
  _engine.Stop();
  StopOwnTweens();
  // A flash cut short would leave the helicopter grown.
  transform().SetLocalScale(helicopterScale);
  RestoreBodySprite();
  // Ends a volley still waiting for its next mark, so it cannot carry on into the following pass
  // beside the new one.
  StopAllCoroutines();
}

void EnemyHelicopterScript::OnDestroy() { _engine.Stop(); }

void EnemyHelicopterScript::Update() {
  if (_defeated) return;
  const float dt = engine::Time::deltaTime();
  if (_roaming)
    Roam(dt);
  else
    FlyAcross(dt);
}

void EnemyHelicopterScript::FlyAcross(float dt) {
  const float rotorStep = dt * _rotationSpeed;
  // _offset is the height of the bob and _flightHeight its centre: 0.25 around 1.8 keeps y between
  // 1.55 and 2.05.
  const float y = _offset * std::sin(engine::Time::timeSinceLevelLoad() * _speed * 10) + _flightHeight;
  const float e = Game::screenWidth + _spawnerOffset;
  // Progress is clamped, so one long frame ends the pass at its end point, however far _posLerp
  // overshoots.
  const float t = std::clamp(_posLerp, 0.0f, 1.0f);
  // Direction -1 entered on the left and flies right.
  const float x = direction < 0 ? (2 * e + 0.5f) * t - e : e - (2 * e + 0.5f) * t;
  // Advanced after x is computed, so the first frame sits exactly on the edge, which the strict
  // comparisons below do not count as outside. The extra 0.5 in the path does the opposite at the
  // end: t = 1 lands 0.5 past the far edge, and that switches the helicopter off.
  _posLerp += dt * _speed;
  SpinRotor(rotorStep);
  _position = {x, y};
  transform().SetPosition(_position);
  if (x < -e || x > e) {
    gameObject().SetActive(false);
    CancelInvoke();
  }
}

// With mustDiffer it redraws until the point changes, so a roaming helicopter does not pick the
// spot it has just reached. If the chosen point is gone, its own position becomes the target and
// it hovers.
void EnemyHelicopterScript::PickDestination(bool mustDiffer) {
  int next = engine::Random::Range(0, 3);
  while (mustDiffer && next == currentDestinationIndex) next = engine::Random::Range(0, 3);
  currentDestinationIndex = next;
  if (engine::GameObject* point = destinationPoints[static_cast<size_t>(next)].get())
    currentDestination = point->transform().position();
  else
    currentDestination = transform().position();
}

void EnemyHelicopterScript::Roam(float dt) {
  const engine::Vec2 pos = transform().position();
  const engine::Vec2 toTarget = currentDestination - pos;
  const float distance = toTarget.Length();
  const float step = moveSpeed * dt;
  // Landing on the target when it is within one step prevents overshoot and also covers a distance
  // of zero, which would otherwise be a divisor. At speed 2 and dt 0.02 the step is 0.04.
  const engine::Vec2 moved = distance <= step ? currentDestination : pos + toTarget * (step / distance);
  _position = moved;
  transform().SetPosition(moved);
  if (engine::Vec2::Distance(moved, currentDestination) < kArrived) PickDestination(true);
  SpinRotor(dt * _rotationSpeed);
  engine::GameObject* model = _model ? _model.get() : &gameObject();
  // Moving left or holding x tilts by +4 degrees, moving right by -4.
  model->transform().SetLocalRotation(moved.x <= preX ? kTilt : -kTilt);
  preX = moved.x;
}

// --- Volleys ---

engine::Coroutine EnemyHelicopterScript::VolleyScheduler() {
  co_await engine::NextFrame{};
  // A crossing helicopter gets one volley per enable; the loop below serves roaming alone.
  if (!_roaming) {
    StartVolley();
    co_return;
  }
  // The wait shrinks by 0.1 s per level down to a floor of 6 s: from a delay of 10, level 10 gives
  // 9 s.
  const float interval = std::max(6.0f, _spawnEnemyDelay - 0.1f * static_cast<float>(CurrentLevel()));
  _spawnEnemyDelay = interval;
  const engine::WaitForSeconds wait(interval);
  while (gameObject().activeInHierarchy()) {
    // A dead player skips the volley but not the wait, so the rhythm continues after a revival.
    if (PlayerIsLiving()) StartVolley();
    co_await wait;
  }
}

void EnemyHelicopterScript::StartVolley() {
  const GameManager* gm = GameManager::Instance;
  const int left = gm ? gm->_currentEnemyHelicopterHealth : _health;
  const bool fromLeft = direction < 0;
  const float start = Game::screenWidth + _spawnerOffset;
  // The comparison is strict: with full health 100, 50 left still gives the ordinary volley and 49
  // brings the boss bomb.
  if (CurrentLevel() >= 10 && 0.5f * static_cast<float>(_health) > static_cast<float>(left))
    StartCoroutine(BossBombVolley(fromLeft, start));
  else
    StartCoroutine(BombVolley(fromLeft, start));
}

// Drops three bombs as the helicopter passes three x marks. With screenWidth 3 and _spawnerOffset
// 1.2, start is 4.2 and _pathLength 1.8, so entering from the right gives marks 2.4, 0.6 and -1.2.
// From the left the first mark is random between -3 and -2.4, followed by -0.6 and 1.2.
engine::Coroutine EnemyHelicopterScript::BombVolley(bool fromLeft, float start) {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  std::array<float, 3> at{};
  if (fromLeft) {
    _deltaPathLength = engine::Random::Range(_spawnerOffset, _pathLength);
    at = {_deltaPathLength - start, 2 * _pathLength - start, 3 * _pathLength - start};
  } else {
    at = {start - _pathLength, start - 2 * _pathLength, start - 3 * _pathLength};
  }
  size_t dropped = 0;
  while (true) {
    const float x = transform().position().x;
    // Marks are stored in flight order, so checking the next one is enough. The inner loop lets a
    // long frame that crosses several marks drop a bomb for each.
    while (dropped < at.size() && (fromLeft ? x >= at[dropped] : x <= at[dropped])) {
      if (MeteorSpawner* spawner = MeteorSpawner::Instance) spawner->SpawnBombFromHeli(transform());
      ++dropped;
    }
    if (dropped == at.size()) co_return;
    co_await engine::WaitForEndOfFrame{};
  }
}

// Waits for one random mark and drops a single boss bomb there. The distance from the entry edge
// is at least twice _spawnerOffset, which puts the mark inside the screen edge.
engine::Coroutine EnemyHelicopterScript::BossBombVolley(bool fromLeft, float start) {
  _deltaPathLength = engine::Random::Range(2 * _spawnerOffset, Game::screenWidth);
  const float at = fromLeft ? _deltaPathLength - start : start - _deltaPathLength;
  while (true) {
    const engine::Vec2 pos = transform().position();
    if (fromLeft ? pos.x >= at : pos.x <= at) {
      DropBossBomb(pos);
      co_return;
    }
    co_await engine::WaitForEndOfFrame{};
  }
}

void EnemyHelicopterScript::DropBossBomb(engine::Vec2 at) {
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  if (!spawner) return;
  // Parented to the spawner because SweepPlayArea looks for leftovers among the spawner's
  // children.
  engine::GameObject* go = world().Instantiate(_powerup, &spawner->gameObject());
  if (!go) return;
  go->transform().SetPosition({at.x - kBossBombOffsetX, at.y});
  go->transform().SetRotation(0);
  powerup* bomb = go->GetComponent<powerup>();
  if (bomb) {
    // The look's bomb state picks the bomb's picture.
    const EnemyHelicopter* look = Look();
    if (render::SpriteRenderer* picture = bomb->_sprite.get())
      picture->sprite = BossArt::Get(BossArt::BombName(look ? look->BombState : 0));
  }
  // Remembered so that the defeat can defuse this bomb; a later drop replaces the reference.
  activeBomb = bomb;
  engine::Tweens().DOScale(go->transform(), kBombScale, kBombGrowTime).SetEase(engine::Ease::Linear);
}

// --- Hits and defeat ---

void EnemyHelicopterScript::OnTriggerEnter2D(engine::GameObject& other) {
  GameManager* gm = GameManager::Instance;
  if (!gm || _defeated || !gm->_PlayerIsLiving) return;
  int damage = 0;
  if (other.CompareTag(tags::kMissile)) {
    // Checked before recycling, so a bullet that does no damage is not used up.
    if (!gm->_bossLevelActive) return;  // the bullet flies on
    SoundController::PlaySound(AudioType::BulletStrike);
    MeteorBullets::RecycleBullet(other);
    // The damage upgrade does not apply to the boss: only the tank's own multiplier.
    const TankProperties* tank = gm->GetTankProperties(gm->GetTankIndex());
    // A negative multiplier counts as 0, so a hit cannot heal the boss; with no tank found, the
    // hit takes 1.
    damage = tank ? static_cast<int>(std::max<int64_t>(tank->BulletDamageMultiply, 0)) : 1;
  } else if (other.CompareTag(tags::kGuidedMissile) && gm->_bossLevelActive) {
    SoundController::PlaySound(AudioType::BulletStrike);
    MeteorBullets::RecycleGuidedMissile(other);
    damage = 1;
  } else {
    return;
  }
  // Subtracted in 64 bits and held at 0, so overkill neither wraps nor shows as negative health.
  // With 113 full and a hit of 2, 111 is left and the share is about 0.98.
  const int64_t left = std::max<int64_t>(static_cast<int64_t>(gm->_currentEnemyHelicopterHealth) - damage, 0);
  gm->_currentEnemyHelicopterHealth = static_cast<int>(left);
  gm->_currentBossHealthPercentage = static_cast<float>(left) / static_cast<float>(_health);
  if (left > 0) {
    gm->AddToCurrentScore(1);
    EventHandler::InvokeUpdateLevelScore();
    DamageEffect();
    return;
  }
  Defeat();
}

void EnemyHelicopterScript::DamageEffect() {
  engine::TweenManager& tw = engine::Tweens();
  // A hit during a flash restarts it. Both tweens aim at multiples of the stored resting scale,
  // not the current one, so rapid hits do not make the helicopter grow further and further.
  tw.Kill(transform());
  _damageAnimationRunning = true;
  if (render::SpriteRenderer* body = _helicopterBody.get(); body && _whiteHelicopter.valid()) body->sprite = _whiteHelicopter;
  // The callbacks hold a reference that is checked on use, because the helicopter may be destroyed
  // before a tween completes.
  engine::Ref<EnemyHelicopterScript> self(this);
  tw.DOScale(transform(), helicopterScale * kFlashScale, kFlashTime).SetEase(engine::Ease::Linear).OnComplete([self] {
    EnemyHelicopterScript* h = self.get();
    if (!h) return;
    engine::Tweens().DOScale(h->transform(), h->helicopterScale, kFlashTime).SetEase(engine::Ease::Linear).OnComplete([self] {
      if (EnemyHelicopterScript* done = self.get()) done->_damageAnimationRunning = false;
    });
    h->RestoreBodySprite();
  });
}

void EnemyHelicopterScript::Defeat() {
  GameManager* gm = GameManager::Instance;
  // Set first so that another bullet arriving during the sequence cannot trigger a second defeat.
  // Both session flags are also changed before the event, so its listeners already see the boss
  // level as over.
  _defeated = true;
  if (gm) gm->bossJustDefeated = true;
  if (physics::Collider2D* c = _collider.get()) c->SetEnabled(false);
  if (gm) gm->_bossLevelActive = false;
  EventHandler::InvokeBossLevelStarted(false);
  DestructionSequence();
}

void EnemyHelicopterScript::SweepPlayArea() {
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  if (!spawner) return;
  // Blowing up a rock may add objects under the spawner: act on a snapshot.
  std::vector<engine::Ref<engine::GameObject>> children;
  // References rather than raw pointers, since handling one child may destroy another that comes
  // later in the list.
  for (const auto& child : spawner->gameObject().children()) children.emplace_back(child.get());
  for (const auto& ref : children) {
    engine::GameObject* child = ref.get();
    if (!child) continue;
    if (child->CompareTag(tags::kPowerup) || child->CompareTag(tags::kBossBomb)) {
      // A falling bomb leaves without going off (DiffuseBomb handles the active one).
      if (powerup* p = child->GetComponent<powerup>(); p && p == activeBomb.get()) continue;
      world().Destroy(child);
    } else if (child->CompareTag(tags::kBomb) && child->activeSelf()) {
      // Meteors of the batch still waiting to be released stay with the spawner.
      if (Meteor* m = child->GetComponent<Meteor>()) m->BlastMeteor();
    }
  }
}

// The sweep comes before KillAll so that tweens started by the blasts are stopped as well, and
// DiffuseBomb comes after it so that tweens it may start are not. Destroying the helicopter is
// last because the earlier steps still use its transform, world and activeBomb.
void EnemyHelicopterScript::DestructionSequence() {
  if (GameManager* gm = GameManager::Instance) gm->StartBossDefeatedCoroutine();
  SweepPlayArea();
  engine::Tweens().KillAll();
  CancelInvoke();
  MakeBlastEffect(kBlastScale);
  if (powerup* bomb = activeBomb.get()) bomb->DiffuseBomb();
  SoundController::PlaySound(AudioType::Blast);
  world().Destroy(&gameObject());
}

}  // namespace game
