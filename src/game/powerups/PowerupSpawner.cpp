/*
 * Flies the carrier one pass per activation. OnEnable draws a side and places the craft there,
 * Update moves it until it is past an edge, and a missile contact ends the pass early; both
 * endings deactivate the object instead of destroying it, so it can be shown again. The state of a
 * pass sits in _position, direction and _destroyed, which OnEnable sets afresh. The pause
 * subscription made in OnEnable is undone in OnDisable, which also stops the engine sound.
 */
#include "game/powerups/PowerupSpawner.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/powerups/PowerupBullets.h"
#include "game/powerups/powerup.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/Tags.h"

namespace game {

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;
}

// The upper bound is exclusive, so the index is 0 or 1.
float PowerupSpawner::DrawDirection() const { return leftAndRight[static_cast<size_t>(engine::Random::Range(0, 2))]; }

void PowerupSpawner::SetFacing(float yaw) {
  _localRotation = yaw;
  engine::GameObject* model = _model ? _model.get() : &gameObject();
  const engine::Vec2 s = model->transform().localScale();
  // The magnitude is taken first so that repeated calls do not flip the drawing back: with x at
  // -0.5, yaw 180 gives -0.5 again and yaw 0 gives 0.5.
  const float sx = std::fabs(s.x);
  model->transform().SetLocalScale({std::fabs(yaw) >= 90 ? -sx : sx, s.y});
}

void PowerupSpawner::SpinRotor(float yaw) {
  // Wrapping keeps the angle small however long the craft flies: 350 plus a step of 24 becomes 14.
  _rotation = std::fmod(_rotation + yaw, 360.0f);
  engine::GameObject* rotor = _mainRotor.get();
  if (!rotor) return;
  // A blade seen from the side: its length follows the cosine of its turn.
  const engine::Vec2 s = rotor->transform().localScale();
  // The cosine replaces the x scale instead of multiplying it, so no error builds up. At 60
  // degrees the blade is half as long, at 180 it is mirrored at full length.
  rotor->transform().SetLocalScale({std::cos(_rotation * kDegToRad), s.y});
}

void PowerupSpawner::SubscribePause() { EventHandler::PauseAction.Subscribe(this, &PowerupSpawner::OnPauseAction); }

void PowerupSpawner::UnsubscribePause() { EventHandler::PauseAction.Unsubscribe(this, &PowerupSpawner::OnPauseAction); }

void PowerupSpawner::OnPauseAction(bool paused) {
  if (paused)
    _engine.Stop();
  else
    _engine.Play();  // only with the sound setting on
}

void PowerupSpawner::Awake() {
  SetFacing(0);
  _position = {_spawnerOffset + Game::screenWidth, 0.8f * Game::screenHeight};
  transform().SetPosition(_position);
}

void PowerupSpawner::OnEnable() {
  SubscribePause();
  // Starts out true, so hits count only once a pass has begun.
  _destroyed = false;
  direction = DrawDirection();
  const float edge = Game::screenWidth + _spawnerOffset;
  if (direction < 0) {
    SetFacing(180);
    _position.x = edge;
  } else {
    // The craft starts exactly on the edge. Update moves it inward before its strict comparison,
    // so it is not hidden on its first frame.
    SetFacing(0);
    _position.x = -edge;
  }
  transform().SetPosition(_position);
  if (!_isEnemyHelicopter) _engine.Play();
}

void PowerupSpawner::OnDisable() {
  UnsubscribePause();
  _engine.Stop();
}

void PowerupSpawner::Update() {
  const float dt = engine::Time::deltaTime();
  const float rotorStep = dt * _rotationSpeed;
  // Height is computed from the clock, not accumulated, so the bob cannot drift: a flight height
  // of 2.3 with an offset of 0.25 stays between 2.05 and 2.55.
  _position.y = _offset * std::sin(engine::Time::timeSinceLevelLoad() * _speed) + _flightHeight;
  _position.x += direction * _speed * dt * 0.3f;
  SpinRotor(rotorStep);
  transform().SetPosition(_position);
  const float edge = Game::screenWidth + _spawnerOffset;
  if (_position.x > edge || _position.x < -edge) gameObject().SetActive(false);
}

// The blast is made as a child only to land on the craft's position. It is then detached, because
// the craft is deactivated right after and would hide its children with it.
void PowerupSpawner::MakeBlastEffect(float scale) {
  engine::GameObject* blast = world().Instantiate(_blastEffect, &gameObject());
  if (!blast) return;
  blast->transform().SetLocalPosition({0, 0});
  blast->SetParent(nullptr, true);
  const float s = scale * transform().localScale().x;
  blast->transform().SetLocalScale({s, s});
  blast->transform().SetLocalRotation(0);
  blast->SetActive(true);
}

void PowerupSpawner::OnTriggerEnter2D(engine::GameObject& other) {
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  // The flag blocks a second missile touching in the same pass from dropping another pickup.
  if (_destroyed || !spawner) return;
  if (other.CompareTag(tags::kMissile)) {
    _destroyed = true;
    PowerupBullets::ReturnBullet(other);
  } else if (other.CompareTag(tags::kGuidedMissile)) {
    _destroyed = true;
    PowerupBullets::ReturnGuidedMissile(other);
  } else {
    return;
  }
  // The pickup is parented to the meteor spawner's object, not to the craft, so it stays in play
  // when the craft hides.
  if (engine::GameObject* drop = world().Instantiate(_powerup, &spawner->gameObject())) {
    drop->transform().SetPosition(transform().position());
    drop->transform().SetRotation(0);
    // Any of the four good kinds, never a bomb.
    if (powerup* p = drop->GetComponent<powerup>()) p->SetPowerup(static_cast<PowerupType>(engine::Random::Range(0, 4)));
  }
  MakeBlastEffect(kBlastScale);
  SoundController::PlaySound(AudioType::Blast);
  gameObject().SetActive(false);
}

}  // namespace game
