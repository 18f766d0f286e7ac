/*
 * Runs a pickup or bomb from its spawn to its removal. Update counts its lifetime, and
 * OnTriggerEnter2D sorts contacts by tag into catching, bouncing and bullet hits. The ways out of
 * play end in Remove, whose _removed flag also turns away later contacts. A bomb has an extra
 * stage, Explode, which hides and freezes it and sets _bombBlasted so that the explosion runs
 * once.
 */
#include "game/powerups/powerup.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/powerups/PowerupBullets.h"
#include "game/session/GameManager.h"
#include "game/session/Tags.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"

namespace game {

void powerup::SetPowerup(PowerupType type) {
  _powerupType = type;
  SetSpritesForPowerup();
}

void powerup::Awake() { _rb = gameObject().GetComponent<physics::Rigidbody2D>(); }

void powerup::Start() {
  // Applies the picture again for a kind that was written straight to the field without
  // SetPowerup.
  SetSpritesForPowerup();
  // The lifetime is chosen here, so _isBomb must be set before Start runs.
  _deltaTime = 0;
  _timeToDisable = _isBomb ? kBombLifetime : kLifetime;
}

void powerup::SetSpritesForPowerup() {
  render::SpriteRenderer* r = _sprite.get();
  // A dropped bomb keeps the picture its creator gave it.
  if (!r || DropedBomb) return;
  switch (_powerupType) {
    case PowerupType::freeze: r->sprite = _powerupSprites[0]; break;
    case PowerupType::powerMissiles: r->sprite = _powerupSprites[1]; break;
    case PowerupType::Shield: r->sprite = _powerupSprites[2]; break;
    case PowerupType::health: r->sprite = _powerupSprites[3]; break;
    // The sprite array has no entry for a bomb, so the current picture is tinted black instead.
    case PowerupType::bomb: r->color = {0, 0, 0, 1}; break;
  }
}

void powerup::Update() {
  const GameManager* gm = GameManager::Instance;
  // Returning before the count holds an ordinary pickup's remaining time while the mid-level
  // screen is up.
  if (gm && gm->midLevelScreenOn && !_isBomb) return;
  if (_deltaTime < _timeToDisable) {
    _deltaTime += engine::Time::deltaTime();
    return;
  }
  if (!_isBomb) {
    Remove();
  } else if (!_expiring && gameObject().activeInHierarchy()) {
    // Update keeps running during the sequence's half-second wait and would otherwise start a new
    // coroutine every frame.
    _expiring = true;
    StartCoroutine(ExplosionSequence());
  }
}

engine::GameObject* powerup::MakeBlast() {
  // The parent only supplies the position; the blast is detached below so that it outlives this
  // object.
  engine::GameObject* parent = blastParent ? blastParent.get() : &gameObject();
  engine::GameObject* blast = world().Instantiate(_blast, parent);
  if (!blast) return nullptr;
  blast->transform().SetLocalPosition({0, 0});
  blast->SetParent(nullptr, true);
  blast->transform().SetLocalScale({kBlastScale, kBlastScale});
  blast->transform().SetLocalRotation(0);
  blast->SetActive(true);
  return blast;
}

void powerup::Explode() {
  if (physics::Rigidbody2D* rb = _rb.get()) {
    rb->SetVelocity({0, 0});
    // Keeps the spent bomb from falling or spinning on until it is removed.
    rb->SetConstraints(physics::RigidbodyConstraints2D::FreezeAll);
  }
  // Only the picture is hidden, since the object must stay alive for the coroutine to finish.
  if (render::SpriteRenderer* r = _sprite.get()) r->color = r->color.WithAlpha(0);
  MakeBlast();
  _bombBlasted = true;
  SoundController::PlaySound(AudioType::Blast);
}

engine::Coroutine powerup::ExplosionSequence() {
  if (!_bombBlasted) Explode();
  // Leaves the hidden bomb in place for half a second, so a bomb that times out at 4 s is removed
  // at about 4.5 s.
  co_await engine::WaitForSeconds(0.5f);
  Remove();
}

void powerup::DiffuseBomb() {
  if (!_bombBlasted) Explode();
  Remove();
}

void powerup::Remove() {
  // Several paths can ask for removal in one frame; only the first one acts.
  if (_removed) return;
  _removed = true;
  CancelInvoke();
  world().Destroy(&gameObject());
}

void powerup::OnTriggerEnter2D(engine::GameObject& other) {
  if (_removed) return;
  if (other.CompareTag(tags::kCannon)) {
    OnCaughtByTank();
  } else if (other.CompareTag(tags::kSecCannon)) {
    // A bomb is spent on the secondary tank, which takes the hit: it leaves play here,
    // so the same bomb cannot go on to hurt the main tank too.
    if (_powerupType == PowerupType::bomb) {
      Remove();
      return;
    }
    SoundController::PlaySound(AudioType::CollectPowerup);
    if (GameManager* gm = GameManager::Instance) gm->ApplyPowerup(_powerupType);
  } else if (other.CompareTag(tags::kWall)) {
    physics::Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    const float x = transform().position().x;
    // Pushes toward the centre: at x = 3 the force is -150 and the torque 12, and at x = -3 both
    // signs turn round.
    rb->AddForce({x > 0 ? -kWallForce : kWallForce, 0});
    rb->AddTorque(4 * x);
  } else if (other.CompareTag(tags::kGround)) {
    physics::Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    if (_isBomb) {
      // A bomb gets a new random sideways speed and leaves the ground at 21, twice _jumpForce.
      // Other pickups keep their sideways speed and leave at 10.5.
      _randomXVel = engine::Random::Range(-2.0f, 2.0f);
      rb->SetVelocity({_randomXVel, 2 * _jumpForce});
    } else {
      rb->SetVelocity({rb->velocity().x, _jumpForce});
    }
    // The torque opposes the present spin: an angular velocity of 30 gives -120.
    rb->AddTorque(-4 * rb->angularVelocity());
  } else if (other.CompareTag(tags::kMissile) && _isBomb) {
    SoundController::PlaySound(AudioType::BulletStrike);
    PowerupBullets::ReturnBullet(other);
  }
}

void powerup::OnCaughtByTank() {
  GameManager* gm = GameManager::Instance;
  // Without a GameManager nothing can be applied, so the pickup stays in play.
  if (!gm) return;
  const bool bomb = _powerupType == PowerupType::bomb;
  if (bomb && DropedBomb) {
    // A shielded tank lets the boss's bomb bounce on; it can still hurt once the
    // shield is gone. Without a shield it costs two hit points (the second does
    // nothing once the first has ended the run).
    if (gm->ShieldPowerup) return;
    gm->ApplyPowerup(PowerupType::bomb);
  } else {
    SoundController::PlaySound(AudioType::CollectPowerup);
  }
  gm->ApplyPowerup(_powerupType);
  if (!bomb) {
    Remove();
    return;
  }
  // Only bombs get this far. One that has already exploded is left alone, because the running
  // ExplosionSequence will remove it.
  if (gm->ShieldPowerup || _bombBlasted) return;
  if (engine::GameObject* blast = MakeBlast(); blast && !blast->children().empty())
    blast->children().front()->transform().SetLocalScale({0.3f, 0.3f});
  Remove();
}

}  // namespace game
