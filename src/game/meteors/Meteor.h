#pragma once
// A numbered rock. It slides in from a side, falls, bounces on the ground and drifts
// between the walls until the tank's fire takes its hit points to 0. The number shown
// on it is its remaining hit points.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/session/BombName.h"

namespace engine {
class GameObject;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
class TextRenderer;
class RenderComponent;
}  // namespace render

namespace game {

class Meteor : public engine::Behaviour {
 public:
  // Height (local to the spawner) a falling rock must have climbed back to before a
  // freeze catches it, so rocks near the ground are not frozen onto the tank.
  static constexpr float kFreezeHeight = -2.58f;

  engine::Ref<physics::Rigidbody2D> rb;
  engine::Ref<render::TextRenderer> textHealth;
  float jumpForce = 7.0f;
  std::string _blastEffect;  // template name; empty: no death blast
  std::vector<engine::Ref<engine::GameObject>> _children;
  engine::Ref<render::SpriteRenderer> _spriteRenderer;
  engine::Ref<render::SpriteRenderer> _largeBombLights;
  engine::Ref<render::RenderComponent> _particalSorting;
  engine::Ref<render::SpriteRenderer> frozenSprite;
  // White silhouette shown for a moment on every hit.
  engine::Ref<render::SpriteRenderer> _hitFlash;
  BombName _category = BombName::Small;
  float _blastScale = 1.0f;
  engine::Vec2 _meteorScale{1, 1};
  engine::Vec2 _meteorIncreasedScale{1.1f, 1.1f};
  int _layerOrder = 10;
  int _initialHealt = 0;
  int health = 0;
  bool isShowing = false;
  bool fallingDown = false;
  bool Destroyed = false;
  float _meteorStunnTime = 0;
  bool _meteorStunned = false;
  engine::Vec2 _velocity{};
  float _gravityScale = 1.0f;
  bool isResultOfFission = true;
  bool _isFeasibleMeteor = false;
  float direction = 1.0f;
  bool droppedFromHeli = false;
  bool destroyedCalled = false;
  engine::Vec2 _defaultScale{1, 1};

  void SetHealth();
  void TakeDamage(int damage);
  // InstantiateStar: a kill by damage (pays stars); false for a collision death.
  virtual void Die(bool InstantiateStar);
  void SetLayer(int _layer);
  void EnableFreezePowerup(bool _enabled);
  void BlastMeteor();
  void DisableMeteor();
  void EnableChilds();
  BombName GetBombCategory() const { return _category; }
  // True once the meteor has died; it takes no further part in play.
  bool HasDied() const { return _died; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;
  void OnTriggerStay2D(engine::GameObject& other) override;

 protected:
  // The part of a death every kind shares, after its own rewards: blast, combo, task,
  // kill count, the HUD's re-check and the destruction. countKill is false when the
  // death was already counted.
  void FinishDeath(bool InstantiateStar, bool countKill);
  // Pays n stars and sends n star pictures flying to the counter.
  void PayStars(int n);
  // Marks the meteor dead; false when it already was (a second lethal contact in the
  // same step must not pay, split or count again).
  bool BeginDeath();

 private:
  void StartFalling();
  void Bounce();
  void RedrawNumber();
  void Stun();
  void ReleaseStun();
  void ShowHitFlash();
  // Chips fly from the point of the outline facing `from` (where the bullet was).
  void ShowHitSpark(engine::Vec2 from);
  void Freeze();
  void Unfreeze();
  engine::Coroutine EntryAfterFrame();
  engine::Coroutine GrowFromHeli();
  engine::Coroutine DeferredFreeze(float initialWait);

  bool _died = false;
  bool _frozen = false;
  bool _freezeDeferred = false;
  float _hitFlashTime = 0;
  engine::CoroutineHandle _freezeRoutine;
  engine::Tween _numberPunch;
  std::string _numberText;  // what the number shows, so a redraw without change is free
  int _shownHealth = -1;
};

}  // namespace game
