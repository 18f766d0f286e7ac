/*
 * Fires the second tank's single bullets. Update only advances the timer t; the shot itself
 * happens when a caller runs TryFire, which checks the timer, the pointer and the boss sequence.
 * Bullets come from this gun's own queue, which grows as shots need more, and return through
 * DestroyMissile or MissileBehaviour's OnDisable. Instance is how bullets find the gun.
 */
#include "game/tank/MissilesSecondaryTank.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/tank/BulletData.h"
#include "game/tank/GunRecoil.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankState.h"
#include "render/SpriteRenderer.h"

namespace game {

void MissilesSecondaryTank::OnEnable() {
  Instance = this;
  EventHandler::PauseAction.Subscribe(this, &MissilesSecondaryTank::UpdateDelay);
  // Gives delay a value before the first shot, without waiting for a pause event.
  UpdateDelay(false);
}

void MissilesSecondaryTank::OnDisable() {
  EventHandler::PauseAction.Unsubscribe(this, &MissilesSecondaryTank::UpdateDelay);
}

void MissilesSecondaryTank::OnDestroy() {
  // Another gun may have taken Instance over in OnEnable; its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

void MissilesSecondaryTank::UpdateDelay(bool /*paused*/) {
  // The same rule as the main gun: a broken fire-rate stat uses the default.
  delay = Missiles::ShotDelay(kBaseDelay, GameData::BulletSpeed(), 1.0f);
}

void MissilesSecondaryTank::Update() {
  t += engine::Time::deltaTime();
  if (t > delay + 1) t = 0;
}

void MissilesSecondaryTank::TryFire(bool tankAlive) {
  if (!tankAlive || TankState::BossDefeatedSequenceRunning() || t < delay || !TankState::PointerDown()) return;
  engine::GameObject* muzzle = gTransform.get();
  if (!muzzle) return;
  // Reset only once a muzzle is found, so a gun without one keeps its charge.
  t = 0;
  MissileBehaviour* m = missilesQueue.Dequeue();
  if (m) {
    m->queued = false;
  } else {
    engine::GameObject* obj = world().Instantiate(missilePrefab, &gameObject());
    m = obj ? obj->GetComponent<MissileBehaviour>() : nullptr;
    if (!m) return;
  }
  engine::GameObject& obj = m->gameObject();
  const engine::GameObject* tank = gameObject().parent();
  obj.SetParent(tank ? tank->parent() : nullptr, false);
  const engine::Vec2 at = muzzle->transform().position();
  obj.transform().SetRotation(muzzle->transform().rotation());
  obj.transform().SetPosition(at);
  // Set before activation so that the bullet goes back to this gun's queue however soon it leaves
  // play.
  m->_isSecondaryTank = true;
  obj.SetActive(true);
  obj.transform().SetLocalScale({0, 0});
  engine::TweenManager& tw = engine::Tweens();
  tw.DOScale(obj.transform(), m->_scale, 0.1f);
  tw.DOMoveX(obj.transform(), at.x + kMuzzleOffsetX, 0.05f);
  const int k = TankState::TankIndex();
  const BulletState& state = BulletData::Shared()->For(k);
  m->_speed = state.speed;
  if (m->bulletState != k) m->SetMissileForTank(k, state);
  m->Fly();
  if (SoundController* sound = SoundController::Instance()) sound->PlayLowVolumeAudio(AudioType::TankFire);
  GunRecoil::ShowRandomMuzzle(muzzleFlash.get(), muzzleSprites);
  if (engine::GameObject* barrel = nozzle.get()) {
    // Read on the first shot alone, before a kick from here has moved the barrel; a later reading
    // could catch it mid-kick and shift the rest height from shot to shot.
    if (!_restRecorded) {
      _nozzlePositonY = barrel->transform().position().y;
      _restRecorded = true;
    }
    GunRecoil::Play(*barrel, _nozzlePositonY, _muzzleFlashTime, muzzleFlash.get());
  }
}

void MissilesSecondaryTank::DestroyMissile(MissileBehaviour* missile) {
  if (!missile || missile->queued) return;
  engine::GameObject& obj = missile->gameObject();
  obj.SetActive(false);  // OnDisable queues it
  obj.transform().SetLocalRotation(0);
  obj.SetParent(&gameObject(), false);
  // OnDisable has normally queued it by now; this covers a bullet it could not queue, without
  // adding one twice.
  if (!missile->queued) {
    missile->queued = true;
    missilesQueue.Enqueue(missile);
  }
}

}  // namespace game
