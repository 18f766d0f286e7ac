#pragma once
// The tank's templates, registered by name for the scene builder:
//   "Cannon" (tag "cannon", with its gun, shield, text and parts), "SecondaryCannon"
//   (tag "SecCannon"), "Missile" (tag "missile"), "SidewaysMissile" (tag
//   "sideMissile"), "GuidedMissile" (tag "GuidedMissile"), "SawBlade" (tag
//   "SawBlade") and "BulletRecycleArea".
// The scene links the session to the tank after instancing "Cannon":
//   gm->_cannon = tank->GetComponent<Cannon>();
//   gm->_missiles = tank->GetComponentInChildren<Missiles>(true);
//   gm->_tankTextAnimation = tank->GetComponentInChildren<TankTextAnimation>(true);
namespace engine {
class World;
}

namespace game {

class TankTemplates {
 public:
  static constexpr const char* kCannon = "Cannon";
  static constexpr const char* kSecondaryCannon = "SecondaryCannon";
  static constexpr const char* kMissile = "Missile";
  static constexpr const char* kSidewaysMissile = "SidewaysMissile";
  static constexpr const char* kGuidedMissile = "GuidedMissile";
  static constexpr const char* kSawBlade = "SawBlade";
  static constexpr const char* kRecycleArea = "BulletRecycleArea";

  // Registers the tank's pictures (once per process) and its templates.
  static void RegisterTemplates(engine::World& world);
};

}  // namespace game
