#pragma once
// The tank's gun: while the finger is down it fires spreads of one to five bullets at
// the interval set by the fire-rate stat and the tank, plus each tank's special shots
// once it has its special upgrade. Bullets and guided missiles are pooled.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "render/Sprite.h"
#include "game/tank/BulletData.h"
#include "game/tank/ProjectilePool.h"

namespace engine {
class GameObject;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class MissileBehaviour;
class GuidedMissile;

class Missiles : public engine::Behaviour {
 public:
  static inline Missiles* Instance = nullptr;
  static constexpr int kMaxMissiles = 5;
  // Defaults used when the fire-rate stat or the tank's multiplier is 0 or less, NaN or
  // infinite (a broken store or table must not stop or flood the gun).
  static constexpr float kDefaultFireRate = 1.5f;
  static constexpr float kDefaultTankMultiplier = 1.0f;
  static constexpr float kDefaultDelayTime = 0.5f;
  static constexpr float kGuidedMissileInterval = 3.0f;
  static constexpr float kSecondSpreadDelay = 0.1f;

  ProjectilePool<MissileBehaviour> missilesQueue;
  ProjectilePool<GuidedMissile> guidedMissilesQueue;
  std::string missilePrefab = "Missile";
  std::string guidedMissilePrefab = "GuidedMissile";
  // Where bullets leave play (instanced under the tank's parent when the gun starts).
  std::string recycleAreaPrefab = "BulletRecycleArea";
  int missilesCount = 30;
  std::vector<render::Sprite> muzzleSprites;
  engine::Ref<render::SpriteRenderer> muzzleFlash;
  engine::Ref<engine::GameObject> nozzle;      // the barrel that recoils
  engine::Ref<engine::GameObject> gTransform;  // the muzzle point
  std::vector<engine::Ref<engine::GameObject>> extraNozzles;
  int numberOfMissilesToSpawn = 1;
  std::shared_ptr<const BulletData> _missileData;
  float _muzzleFlashTime = 0;
  float _nozzlePositonY = 0;
  bool _canFire = false;
  float delay = 0.5f;
  float delaySpecialMissile = 0.5f;
  float t = 0;
  float t2 = 0;
  float bulletSpacing = 1;
  bool touchDownOn = false;

  // delayTime / (B x S), each factor checked (see the defaults above).
  static float ShotDelay(float delayTime, float fireRateStat, float tankMultiplier);
  // The spread's local x offsets in the order spawned; n is clamped to 1..5. Returns
  // how many were written.
  static int SpreadOffsets(int n, float spacing, std::array<float, kMaxMissiles>& out);

  void SetCanFire(bool b);
  bool GetCanFireBool() const { return _canFire; }
  void EnablePowerMissiles(bool powerupTimeLeft);
  int GetMissileCount() const { return numberOfMissilesToSpawn; }
  MissileBehaviour* SpawnMissile(engine::Vec2 position, float xPos);
  MissileBehaviour* SpawnMissileSpecial(engine::Vec2 position, float rot);
  GuidedMissile* SpawnGuidedMissile(engine::Vec2 position);
  void DestroyMissile(MissileBehaviour* missile);
  void DestroyGuidedMissile(GuidedMissile* guidedMissile);
  void DisableMuzzleFlash();
  void StopCannonRecoil();
  void SetNozzlePos(bool b);
  // The play area bullets fly in (null: the scene root).
  engine::GameObject* FlightArea() const;
  // One spread of numberOfMissilesToSpawn bullets from the muzzle point.
  void FireSpread();
  // The special shot of the current tank at its upgrade level.
  void FireSpecial();

  // Event handlers.
  void UpdateDelay(bool paused);
  void OnTankChanged(int skinIndex);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RecomputeDelays();
  void RecomputeSpecialDelay();
  void PlaceSpecialLaunchPoints();
  void Recoil();
  MissileBehaviour* TakeMissile();
  MissileBehaviour* Launch(engine::Vec2 position, float rotation);
  engine::Coroutine RecordRestAfterTwoFrames();
  engine::Ref<engine::GameObject> _recycleArea;
};

}  // namespace game
