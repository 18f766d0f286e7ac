#pragma once
// The secondary tank's gun: one bullet at a time at 0.5 / fire-rate stat seconds,
// fired when the secondary tank asks in a physics step in which it moves.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "render/Sprite.h"
#include "game/tank/ProjectilePool.h"

namespace engine {
class GameObject;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class MissileBehaviour;

class MissilesSecondaryTank : public engine::Behaviour {
 public:
  static inline MissilesSecondaryTank* Instance = nullptr;
  static constexpr float kBaseDelay = 0.5f;
  static constexpr float kMuzzleOffsetX = 0.26f;

  ProjectilePool<MissileBehaviour> missilesQueue;
  std::string missilePrefab = "Missile";
  std::vector<render::Sprite> muzzleSprites;
  engine::Ref<render::SpriteRenderer> muzzleFlash;
  engine::Ref<engine::GameObject> nozzle, gTransform;
  float delay = kBaseDelay;
  float t = 0;
  float _muzzleFlashTime = 0.05f;
  float _nozzlePositonY = 0;
  bool _restRecorded = false;

  // Asked by the secondary tank; fires when alive, the interval has passed and a
  // finger is down.
  void TryFire(bool tankAlive);
  void DestroyMissile(MissileBehaviour* missile);
  void UpdateDelay(bool paused);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace game
