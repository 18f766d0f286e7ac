/*
 * Carries a bullet from launch back to its pool. A gun sets the pose, speed and look and then
 * calls Fly, which hands the motion to the rigidbody. Recycle asks the owning gun to take the
 * bullet back, and the deactivation that follows runs OnDisable, which does the queueing.
 * _isSecondaryTank picks the gun, and queued keeps a bullet from entering a queue twice.
 */
#include "game/tank/MissileBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/session/EventHandler.h"
#include "game/session/Tags.h"
#include "game/tank/BulletState.h"
#include "game/tank/Missiles.h"
#include "game/tank/MissilesSecondaryTank.h"
#include "game/tank/SidewaysMissile.h"
#include "game/tank/TankArt.h"
#include "game/tank/TankState.h"
#include "game/tank/TankStyle.h"
#include "physics/BoxCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
constexpr int kFragmentTank = 2;
constexpr int kFragmentLevel = 3;
}  // namespace

// Both guns zero the scale at launch and tween back to this value, so it has to be read before the
// first launch.
void MissileBehaviour::Awake() { _scale = transform().localScale(); }

// Subscribed only while active, so a revive reaches bullets in flight and not those waiting in a
// queue.
void MissileBehaviour::OnEnable() { EventHandler::RevivePerformed.Subscribe(this, &MissileBehaviour::DisableMissile); }

void MissileBehaviour::OnDisable() {
  EventHandler::RevivePerformed.Unsubscribe(this, &MissileBehaviour::DisableMissile);
  engine::Tweens().Kill(&gameObject());
  CancelInvoke();
  // However the bullet left play (a rock, the recycling band, a revive), it waits in
  // its gun's queue for the next shot.
  if (queued) return;
  if (_isSecondaryTank) {
    if (MissilesSecondaryTank* gun = MissilesSecondaryTank::Instance) {
      queued = true;
      gun->missilesQueue.Enqueue(this);
    }
  } else if (Missiles* gun = Missiles::Instance) {
    queued = true;
    gun->missilesQueue.Enqueue(this);
  }
}

void MissileBehaviour::DisableMissile() { gameObject().SetActive(false); }

void MissileBehaviour::Recycle() {
  if (_isSecondaryTank) {
    // A secondary bullet whose gun is gone is not handed to the main gun; it falls through to be
    // destroyed.
    if (MissilesSecondaryTank* gun = MissilesSecondaryTank::Instance) return gun->DestroyMissile(this);
  } else if (Missiles* gun = Missiles::Instance) {
    return gun->DestroyMissile(this);
  }
  // Its gun is gone (the secondary tank was destroyed): nothing to go back to.
  gameObject().SetActive(false);
  world().Destroy(&gameObject());
}

void MissileBehaviour::SetMissileForTank(int tankIndex, const BulletState& state) {
  bulletState = tankIndex;
  _size = state.colliderSize();
  _offset = state.colliderOffset();
  _spriteScale = state.spriteScale;
  if (render::SpriteRenderer* icon = _bulletIcon.get()) {
    icon->sprite = TankArt::Get(state.bulletIcon);
    icon->transform().SetLocalPosition({0, state.yPosSprite});
  }
  if (physics::BoxCollider2D* box = _bulletCollider.get()) {
    box->SetSize(_size);
    box->SetOffset(_offset);
  }
  // Applies the new _spriteScale to the icon while keeping the current powered state.
  SetPowered(_powered);
}

// Scales the icon alone; the collider keeps the size set for the tank.
void MissileBehaviour::SetPowered(bool powered) {
  _powered = powered;
  if (render::SpriteRenderer* icon = _bulletIcon.get())
    icon->transform().SetLocalScale(powered ? _spriteScale * tank_style::kPowerBulletScale : _spriteScale);
}

void MissileBehaviour::Fly() {
  // Reads the rotation and _speed once, so both must be set before the call.
  if (physics::Rigidbody2D* body = rb.get()) body->SetVelocity(transform().up() * _speed);
}

void MissileBehaviour::OnTriggerEnter2D(engine::GameObject& other) {
  if (!other.CompareTag(tags::kBomb) || _isSecondaryTank) return;
  if (TankState::TankIndex() != kFragmentTank || TankState::UpgradeLevel(kFragmentTank) != kFragmentLevel) return;
  // Range yields 0 to 100, of which 51 to 100 pass: 50 of 101 values, just under half the hits.
  if (engine::Random::Range(0, 101) > 50) SpawnFragments();
}

void MissileBehaviour::SpawnFragments() {
  engine::World& w = world();
  // The rock's side of this contact may already have sent the bullet back under the
  // gun: the fragments go into the play area, where the bullet hit.
  const Missiles* gun = Missiles::Instance;
  engine::GameObject* area = gun ? gun->FlightArea() : gameObject().parent();
  const engine::Vec2 at = transform().position();
  for (float dir : {1.0f, -1.0f}) {
    engine::GameObject* obj = w.Instantiate(_bulletPrefab, area);
    if (!obj) return;
    obj->transform().SetPosition(at);
    obj->transform().SetRotation(0);
    if (auto* fragment = obj->GetComponent<SidewaysMissile>()) fragment->Launch(dir);
  }
}

}  // namespace game
