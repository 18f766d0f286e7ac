/*
 * Times and fires the main gun's shots and keeps the pools the projectiles come from. Update runs
 * two timers, t for spreads and t2 for special shots, and both fire only while the pointer is down
 * and firing is allowed. Ordinary bullets go through Launch, which takes one from missilesQueue or
 * instantiates it, moves it to the play area and sends it off; DestroyMissile brings it back.
 * Between them, the pause, game start and tank change events refresh the delays, launch points and
 * barrel rest height that the shots read.
 */
#include "game/tank/Missiles.h"

#include <cmath>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/progression/TankProperties.h"
#include "game/progression/TankSkins.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/GunRecoil.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/TankState.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
bool Usable(float v) { return std::isfinite(v) && v > 0; }

// The tank that launches guided missiles and whose bullets pierce rocks.
constexpr int kGuidedTank = 1;
constexpr int kSpreadTank = 0;

engine::GameObject* FlightParent(const engine::GameObject& gun) {
  // Bullets fly in the play area, not under the moving tank; the tank's parent is the
  // play area (null: the scene root).
  const engine::GameObject* tank = gun.parent();
  return tank ? tank->parent() : nullptr;
}
}  // namespace

float Missiles::ShotDelay(float delayTime, float fireRateStat, float tankMultiplier) {
  const float d = Usable(delayTime) ? delayTime : kDefaultDelayTime;
  const float b = Usable(fireRateStat) ? fireRateStat : kDefaultFireRate;
  const float s = Usable(tankMultiplier) ? tankMultiplier : kDefaultTankMultiplier;
  const float delayValue = d / (b * s);
  return Usable(delayValue) ? delayValue : kDefaultDelayTime / kDefaultFireRate;
}

// Offsets are symmetric about the muzzle. With n = 4 and s = 1 they are 0.75, 0.25, -0.25 and
// -0.75; n = 0 is treated as 1 and n = 9 as 5. Entries past the returned count are zero.
int Missiles::SpreadOffsets(int n, float s, std::array<float, kMaxMissiles>& out) {
  switch (n < 1 ? 1 : (n > kMaxMissiles ? kMaxMissiles : n)) {
    case 1: out = {0}; return 1;
    case 2: out = {0.25f * s, -0.25f * s}; return 2;
    case 3: out = {0.5f * s, 0, -0.5f * s}; return 3;
    case 4: out = {0.75f * s, 0.25f * s, -0.25f * s, -0.75f * s}; return 4;
    default: out = {s, 0.5f * s, -0.5f * s, -s, 0}; return 5;
  }
}

engine::GameObject* Missiles::FlightArea() const { return FlightParent(gameObject()); }

void Missiles::Awake() {
  // Bullets find their queue through Instance, so it must be set before Start creates and
  // deactivates the first of them.
  Instance = this;
  if (!_missileData) _missileData = BulletData::Shared();
}

void Missiles::OnEnable() {
  EventHandler::PauseAction.Subscribe(this, &Missiles::UpdateDelay);
  EventHandler::StartGameCalled.Subscribe(this, &Missiles::SetNozzlePos);
  EventHandler::TankChanged.Subscribe(this, &Missiles::OnTankChanged);
  RecomputeDelays();
}

void Missiles::OnDisable() {
  EventHandler::PauseAction.Unsubscribe(this, &Missiles::UpdateDelay);
  EventHandler::StartGameCalled.Unsubscribe(this, &Missiles::SetNozzlePos);
  EventHandler::TankChanged.Unsubscribe(this, &Missiles::OnTankChanged);
}

void Missiles::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // The area was instanced outside the gun's own hierarchy, so it would outlive the gun without
  // this.
  if (engine::GameObject* area = _recycleArea.get()) world().Destroy(area);
}

void Missiles::Start() {
  _muzzleFlashTime = 0.05f;
  DisableMuzzleFlash();
  if (engine::GameObject* n = nozzle.get()) _nozzlePositonY = n->transform().position().y;
  engine::World& w = world();
  for (int i = 0; i < missilesCount; ++i) {
    engine::GameObject* obj = w.Instantiate(missilePrefab, &gameObject());
    if (!obj) break;
    auto* m = obj->GetComponent<MissileBehaviour>();
    obj->SetActive(false);  // a bullet that leaves play queues itself (OnDisable)
    // OnDisable may have queued the bullet already; a second Enqueue would hand the same bullet to
    // two shots.
    if (m && !m->queued) {
      m->queued = true;
      missilesQueue.Enqueue(m);
    }
  }
  if (w.HasTemplate(recycleAreaPrefab)) _recycleArea = w.Instantiate(recycleAreaPrefab, FlightParent(gameObject()));
}

void Missiles::UpdateDelay(bool /*paused*/) { RecomputeDelays(); }

void Missiles::RecomputeDelays() {
  const int k = TankState::TankIndex();
  const TankProperties* tank = TankState::Properties(k);
  delay = ShotDelay(_missileData ? _missileData->For(k).delayTime : kDefaultDelayTime, GameData::BulletSpeed(),
                    tank ? tank->BulletSpeed : kDefaultTankMultiplier);
  RecomputeSpecialDelay();
  PlaceSpecialLaunchPoints();
}

void Missiles::RecomputeSpecialDelay() {
  // Tank 1's special shot has a fixed 3 s interval; for the others it follows the spread delay, so
  // RecomputeDelays sets delay first.
  delaySpecialMissile = TankState::TankIndex() == kGuidedTank ? kGuidedMissileInterval : delay;
}

void Missiles::PlaceSpecialLaunchPoints() {
  const int k = TankState::TankIndex();
  const GameManager* gm = GameManager::Instance;
  const TankSkins* skin = gm ? gm->GetCurrentSkin() : nullptr;
  if (_missileData) bulletSpacing = _missileData->For(k).bulletSpaceing;
  const bool pods = k == kGuidedTank && TankState::UpgradeLevel(k) > 0;
  for (size_t i = 0; i < 2 && i < extraNozzles.size(); ++i) {
    engine::GameObject* point = extraNozzles[i].get();
    if (!point) continue;
    if (skin && i < skin->specialMissileCannonPos.size()) point->transform().SetLocalPosition(skin->specialMissileCannonPos[i]);
    if (engine::GameObject* pod = point->GetChild(0)) pod->SetActive(pods);
  }
}

void Missiles::OnTankChanged(int /*skinIndex*/) {
  RecomputeSpecialDelay();
  PlaceSpecialLaunchPoints();
  StartCoroutine(RecordRestAfterTwoFrames());
}

// Takes the rest height at the end of the following frame, so barrel movement up to then is
// included; a barrel gone by then leaves the old value.
engine::Coroutine Missiles::RecordRestAfterTwoFrames() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::NextFrame{};
  co_await engine::WaitForEndOfFrame{};
  if (engine::GameObject* n = nozzle.get()) _nozzlePositonY = n->transform().position().y;
}

void Missiles::SetNozzlePos(bool b) {
  if (!b) return;
  if (engine::GameObject* n = nozzle.get()) _nozzlePositonY = n->transform().position().y;
  RecomputeDelays();
}

void Missiles::SetCanFire(bool b) {
  _canFire = b;
  DisableMuzzleFlash();
}

void Missiles::DisableMuzzleFlash() {
  if (render::SpriteRenderer* f = muzzleFlash.get()) f->SetEnabled(false);
}

void Missiles::StopCannonRecoil() {
  if (engine::GameObject* n = nozzle.get()) GunRecoil::Stop(*n, _nozzlePositonY, muzzleFlash.get());
  else DisableMuzzleFlash();
}

// Each call with true adds one bullet to the spread up to five, where further calls change
// nothing; false drops it to one whatever it was: 1, 2, 3 and then 1.
void Missiles::EnablePowerMissiles(bool powerupTimeLeft) {
  if (numberOfMissilesToSpawn < kMaxMissiles || !powerupTimeLeft)
    numberOfMissilesToSpawn = powerupTimeLeft ? numberOfMissilesToSpawn + 1 : 1;
}

void Missiles::Update() {
  const float dt = engine::Time::deltaTime();
  // Both timers run even while firing is blocked, so a shot may be ready the moment it is allowed
  // again. With delay 0.5 an unused t grows to about 1.5 and wraps to 0.
  t += dt;
  t2 += dt;
  // A long pause must not store up shots.
  if (t > delay + 1) t = 0;
  if (t2 > delaySpecialMissile + 1) t2 = 0;
  if (!touchDownOn || !_canFire || TankState::BossDefeatedSequenceRunning() || TankState::PowerupTutorialActive()) return;
  const bool pointer = TankState::PointerDown();
  if (t >= delay && pointer) {
    t = 0;
    FireSpread();
    const int k = TankState::TankIndex();
    // The follow-up spread is skipped when firing was forbidden meanwhile (the tank was
    // destroyed or won) or the gun was put away (a bomb destroyed the tank).
    if (k == kGuidedTank && TankState::UpgradeLevel(k) > 1)
      Invoke([this] { if (_canFire && isActiveAndEnabled()) FireSpread(); }, kSecondSpreadDelay);
    // The flash goes on first, since the recoil sequence is what turns it off.
    GunRecoil::ShowRandomMuzzle(muzzleFlash.get(), muzzleSprites);
    Recoil();
  }
  if (t2 >= delaySpecialMissile && pointer) {
    t2 = 0;
    FireSpecial();
  }
}

void Missiles::FireSpread() {
  engine::GameObject* muzzle = gTransform.get();
  if (!muzzle) return;
  std::array<float, kMaxMissiles> offsets{};
  const int n = SpreadOffsets(numberOfMissilesToSpawn, bulletSpacing, offsets);
  const engine::Vec2 at = muzzle->transform().position();
  for (int i = 0; i < n; ++i) SpawnMissile(at, offsets[static_cast<size_t>(i)]);
  if (SoundController* sound = SoundController::Instance()) sound->PlayLowVolumeAudio(AudioType::TankFire);
}

// Does nothing at upgrade level 0. Tank 0 shoots ordinary bullets along each launch point's
// rotation, from two points at level 1 and from all of them above that; tank 1 sends a guided
// missile from each of the first two. Other tanks have no special shot here.
void Missiles::FireSpecial() {
  const int k = TankState::TankIndex();
  const int level = TankState::UpgradeLevel(k);
  if (level == 0) return;
  auto launch = [&](size_t i, bool guided) {
    if (i >= extraNozzles.size()) return;
    engine::GameObject* point = extraNozzles[i].get();
    if (!point) return;
    if (guided) SpawnGuidedMissile(point->transform().position());
    else SpawnMissileSpecial(point->transform().position(), point->transform().rotation());
  };
  if (k == kSpreadTank) {
    const size_t count = level == 1 ? 2 : extraNozzles.size();
    for (size_t i = 0; i < count; ++i) launch(i, false);
  } else if (k == kGuidedTank) {
    launch(0, true);
    launch(1, true);
  }
}

void Missiles::Recoil() {
  if (engine::GameObject* n = nozzle.get()) GunRecoil::Play(*n, _nozzlePositonY, _muzzleFlashTime, muzzleFlash.get());
}

// Clearing queued matters: OnDisable returns early while it is set, and the bullet would not go
// back to the queue. The result is null when nothing could be instantiated or the object lacks the
// component.
MissileBehaviour* Missiles::TakeMissile() {
  if (MissileBehaviour* m = missilesQueue.Dequeue()) {
    m->queued = false;
    return m;
  }
  engine::GameObject* obj = world().Instantiate(missilePrefab, &gameObject());
  return obj ? obj->GetComponent<MissileBehaviour>() : nullptr;
}

// Prepares a bullet the same way for spread and special shots. Speed and rotation are set before
// Fly, which turns them into a velocity; the look is rebuilt only when the bullet last served
// another tank.
MissileBehaviour* Missiles::Launch(engine::Vec2 position, float rotation) {
  MissileBehaviour* m = TakeMissile();
  if (!m) return nullptr;
  const int k = TankState::TankIndex();
  engine::GameObject& obj = m->gameObject();
  obj.SetParent(FlightParent(gameObject()), false);
  obj.transform().SetLocalRotation(0);
  obj.transform().SetRotation(rotation);
  obj.transform().SetPosition(position);
  obj.SetActive(true);
  if (_missileData) {
    const BulletState& state = _missileData->For(k);
    m->_speed = state.speed;
    if (m->bulletState != k) m->SetMissileForTank(k, state);
  }
  m->_isSecondaryTank = false;
  const GameManager* gm = GameManager::Instance;
  // Set at each launch, because a pooled bullet still has the flag from its last flight.
  m->SetPowered(gm && gm->powerMissile);
  engine::TweenManager& tw = engine::Tweens();
  obj.transform().SetLocalScale({0, 0});
  tw.DOScale(obj.transform(), m->_scale, 0.1f);
  m->Fly();
  return m;
}

// The bullet starts at position and slides sideways by xPos times the x part of the muzzle's unit
// right vector: from x = 2 with dirX = 1, an xPos of -0.25 ends at 1.75 after 0.05 s. A
// zero-length vector counts as 1. Only x is tweened, so the climb is left to the rigidbody.
MissileBehaviour* Missiles::SpawnMissile(engine::Vec2 position, float xPos) {
  const float rotation = gTransform ? gTransform->transform().rotation() : 0;
  MissileBehaviour* m = Launch(position, rotation);
  if (!m) return nullptr;
  // Along the gun's local x: the gun only turns with the tank, which stays level.
  const engine::Vec2 right = gTransform ? gTransform->transform().TransformPoint({1, 0}) - position : engine::Vec2{1, 0};
  const float rightLength = right.Length();
  const float dirX = rightLength > 0 ? right.x / rightLength : 1;
  engine::Tweens().DOMoveX(m->transform(), position.x + dirX * xPos, 0.05f);
  return m;
}

MissileBehaviour* Missiles::SpawnMissileSpecial(engine::Vec2 position, float rot) { return Launch(position, rot); }

GuidedMissile* Missiles::SpawnGuidedMissile(engine::Vec2 position) {
  GuidedMissile* g = guidedMissilesQueue.Dequeue();
  if (g) {
    g->queued = false;
  } else {
    engine::GameObject* obj = world().Instantiate(guidedMissilePrefab, &gameObject());
    g = obj ? obj->GetComponent<GuidedMissile>() : nullptr;
    if (!g) return nullptr;
  }
  engine::GameObject& obj = g->gameObject();
  obj.SetParent(FlightParent(gameObject()), false);
  obj.transform().SetRotation(0);
  // The place is set before activation, so a pooled missile's OnEnable runs at its launch point.
  obj.transform().SetPosition(position);
  obj.SetActive(true);
  return g;
}

// A bullet already queued is ignored, so two contacts in one step return it once.
void Missiles::DestroyMissile(MissileBehaviour* missile) {
  if (!missile || missile->queued) return;
  engine::GameObject& obj = missile->gameObject();
  // Deactivate first: this may run inside a contact callback, and an inactive object
  // leaves the simulation before it moves in the hierarchy. OnDisable queues it. It
  // keeps its world place: the bullet's own side of the same contact may still burst
  // into fragments there.
  obj.SetActive(false);
  obj.transform().SetLocalRotation(0);
  obj.SetParent(&gameObject(), true);
  if (!missile->queued) {
    missile->queued = true;
    missilesQueue.Enqueue(missile);
  }
}

// With tank 1 at level 3, the first call sets destroyedTimes to 1 and retargets while the missile
// stays active; the second one pools it. In the other cases it is pooled at once.
void Missiles::DestroyGuidedMissile(GuidedMissile* guidedMissile) {
  if (!guidedMissile || guidedMissile->queued) return;
  if (TankState::TankIndex() == kGuidedTank && TankState::UpgradeLevel(kGuidedTank) == 3 &&
      guidedMissile->destroyedTimes == 0) {
    guidedMissile->destroyedTimes = 1;
    guidedMissile->PickTarget();
    return;
  }
  engine::GameObject& obj = guidedMissile->gameObject();
  obj.SetActive(false);
  obj.transform().SetLocalRotation(0);
  obj.SetParent(&gameObject(), false);
  if (!guidedMissile->queued) {
    guidedMissile->queued = true;
    guidedMissilesQueue.Enqueue(guidedMissile);
  }
}

}  // namespace game
