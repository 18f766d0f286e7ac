#pragma once
// The falling pickup. It bounces on the ground, is pushed back from the walls, and is
// caught by the tank (its kind goes to GameManager::ApplyPowerup) or expires: 6 s of
// unpaused play, 4 s for a bomb. A bomb (the object the boss drops) soaks up bullets,
// explodes when its time runs out, keeps its timer running while a mid-level screen is
// up, and costs health when it touches the tank.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/session/PowerupType.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class powerup : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 6.0f;
  static constexpr float kBombLifetime = 4.0f;
  static constexpr float kBlastScale = 2.5f;
  static constexpr float kWallForce = 150.0f;

  PowerupType _powerupType = PowerupType::Shield;
  float _jumpForce = 10.5f;
  engine::Ref<render::SpriteRenderer> _sprite;
  std::string _blast = "MeteorBlast";  // template of the explosion
  bool _isBomb = false;
  bool DropedBomb = false;
  engine::Ref<engine::GameObject> blastParent;
  // 0 freeze, 1 power missiles, 2 shield, 3 health.
  std::array<render::Sprite, 4> _powerupSprites{};
  engine::Ref<physics::Rigidbody2D> _rb;
  bool _bombBlasted = false;
  float _randomXVel = 0;
  float _deltaTime = 0;
  float _timeToDisable = kLifetime;

  // Sets the kind (and its image).
  void SetPowerup(PowerupType type);
  // The bomb goes off harmlessly and is removed at once (the boss's destruction).
  void DiffuseBomb();
  void SetSpritesForPowerup();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;

 private:
  void OnCaughtByTank();
  void Remove();
  // The explosion effect under blastParent (or the pickup), detached, at kBlastScale.
  engine::GameObject* MakeBlast();
  void Explode();
  engine::Coroutine ExplosionSequence();

  // Set once the pickup has left play in this frame (destruction is deferred), so a
  // second contact in the same step cannot pay or hurt again.
  bool _removed = false;
  bool _expiring = false;
};

}  // namespace game
