#pragma once
// The boss helicopter of every fifth level. Two flight styles, chosen by the remote
// switch "ShowNewBoss": crossing (off) flies from one side to the other dropping one
// volley per pass and is sent again by the meteor spawner; roaming (on) stays on screen
// flying between three points and drops a volley at a fixed interval. Bullets take off
// its health (kept on the session); at zero it blows up, sweeps the play area and
// starts the boss-defeated sequence.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/boss/HelicopterData.h"
#include "game/powerups/PowerupSpawner.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
}
namespace physics {
class Collider2D;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class powerup;

class EnemyHelicopterScript : public PowerupSpawner {
 public:
  static constexpr float kBlastScale = 2.0f;
  static constexpr float kEntryHeight = 5.0f;
  static constexpr float kTilt = 4.0f;
  static constexpr float kBossBombOffsetX = 0.6f;

  engine::Ref<render::SpriteRenderer> _helicopterBody;
  engine::Ref<render::SpriteRenderer> _character;
  HelicopterData _helicopterData;
  render::Sprite _whiteHelicopter{};
  render::Sprite _actualRotor{};
  float stayTime = 0;  // not used by the behaviour
  int _health = 1;
  engine::Color _damagedCol{1, 0, 0, 1};
  int index = 0;
  engine::Vec2 helicopterScale{1, 1};
  bool _damageAnimationRunning = false;
  engine::Ref<powerup> activeBomb;
  float deltaStayTime = 0;
  float _posLerp = 0;
  float _pathLength = 0;
  float _deltaPathLength = 0;
  float _spawnEnemyDelay = 10;
  std::array<engine::Ref<engine::GameObject>, 3> destinationPoints;
  int currentDestinationIndex = 0;
  engine::Vec2 currentDestination{};
  float moveSpeed = 2;
  float preX = 0;
  engine::Ref<physics::Collider2D> _collider;

  EnemyHelicopterScript() { _isEnemyHelicopter = true; }

  // Full health from the boss's base health, the remote bomb factor, the player's
  // fire-rate and damage upgrades and the level, in 64 bits and clamped to 1..INT32_MAX
  // (a broken store or remote value can neither overflow nor make an unbeatable or
  // already dead boss).
  static int FullHealth(int level, int baseHealth, float bombNumberFactor, float bulletSpeed, int bulletDamageLevel);

  int GetHealth() const { return _health; }
  void DamageEffect();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;

 private:
  const EnemyHelicopter* Look() const;
  void RestoreBodySprite();
  void FlyAcross(float dt);
  void Roam(float dt);
  void PickDestination(bool mustDiffer);
  void Defeat();
  void DestructionSequence();
  void SweepPlayArea();
  void StopOwnTweens();
  void DropBossBomb(engine::Vec2 at);
  engine::Coroutine VolleyScheduler();
  void StartVolley();
  engine::Coroutine BombVolley(bool fromLeft, float start);
  engine::Coroutine BossBombVolley(bool fromLeft, float start);

  bool _defeated = false;
  bool _roaming = false;
};

}  // namespace game
