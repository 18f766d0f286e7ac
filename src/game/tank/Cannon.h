#pragma once
// The player's tank: a body at the bottom of the play area that follows the finger
// sideways, shows the chosen tank and skin, flashes when hit, shows the shield bubble,
// and plays the destruction and win sequences. Its hit points live in the session.
#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace physics {
class Collider2D;
class Rigidbody2D;
}
namespace render {
class Camera;
class SpriteRenderer;
}

namespace game {

class SecondaryCannon;
struct TankSkins;

class Cannon : public engine::Behaviour {
 public:
  static constexpr float kPlaySpeed = 10;
  static constexpr float kTrackScale = 1.01f;

  engine::Ref<render::Camera> cam;
  engine::Ref<physics::Rigidbody2D> rb;
  engine::Ref<physics::Collider2D> _collider;
  engine::Ref<engine::GameObject> _tracks, _shadow, _tankDriver, _flag, _HatchParent, _particalBall;
  // In order: body, turret, tracks, hatch.
  std::array<engine::Ref<render::SpriteRenderer>, 4> _cannonPartsToTransparent;
  engine::Ref<engine::GameObject> _cannonShield;
  std::string _blast = "MeteorBlast";  // template
  engine::Ref<engine::GameObject> _smoke;
  std::string _secondaryCannon = "SecondaryCannon";  // template
  std::string _rotatingBlade = "SawBlade";           // template
  engine::Ref<engine::GameObject> _rotationCenter;
  std::array<engine::Ref<engine::GameObject>, 2> _blades;
  bool _notDestroyed = true;
  engine::Color _damagedCol = engine::Color::FromRGBA8(255, 0, 0, 255);
  bool _isMoving = false;
  engine::Vec2 pos{};
  bool AnimatingTracks = false;
  bool canMove = false;
  engine::Ref<SecondaryCannon> _secCannonScript;
  float CannonSpeed = 50;

  void SetCannonShield(bool val);
  void DamageEffect();
  void CannonDestroySequence(std::function<void()> callback);
  void WinSequence(std::function<void()> callback);
  void ResetCannon();
  void UpdateCannonSpeed(bool val);
  void UpdateTank(int index);
  // The current skin's pictures, orders and placements.
  void ApplySkin();
  void StartTrackAnimation();
  void StopTrackAnimation();
  void UpdateSawBlades();
  void ApplySecondaryTankRule();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void SetPartsColour(engine::Color c);
  void StopPartTweens();
  void BurstConfetti();
  void SetDriverHelmetShown(bool shown);
  engine::GameObject* MakeBlade();
};

}  // namespace game
