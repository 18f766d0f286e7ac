#pragma once
// One bullet: a pooled physics object that flies straight, takes the look of the tank
// that fires it, and goes back to its gun's pool when it hits a rock, leaves the play
// area or is cleared by a revive. Tank 2's bullets may burst into fragment missiles.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace physics {
class BoxCollider2D;
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

namespace game {

struct BulletState;

class MissileBehaviour : public engine::Behaviour {
 public:
  engine::Ref<render::SpriteRenderer> _bulletIcon;
  engine::Ref<physics::BoxCollider2D> _bulletCollider;
  engine::Ref<physics::Rigidbody2D> rb;
  std::string _bulletPrefab = "SidewaysMissile";  // fragment missile template
  bool _isSecondaryTank = false;
  int bulletState = -1;  // the tank whose look the bullet has
  engine::Vec2 _size{}, _offset{};
  float _speed = 1;
  engine::Vec2 _scale{1, 1};  // template scale

  void SetMissileForTank(int tankIndex, const BulletState& state);
  // Bullets under the power-missiles powerup are drawn larger.
  void SetPowered(bool powered);
  // Flies along its local up direction at _speed.
  void Fly();
  // Back to the gun that fired it (a bullet whose gun is gone is destroyed).
  void Recycle();
  // RevivePerformed: every bullet in flight is cleared.
  void DisableMissile();

  // Set by the pools: the bullet is waiting in its gun's queue.
  bool queued = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;

 private:
  void SpawnFragments();
  bool _powered = false;
  engine::Vec2 _spriteScale{1, 1};
};

}  // namespace game
