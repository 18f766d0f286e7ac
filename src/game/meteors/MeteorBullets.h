#pragma once
// The projectiles that hit rocks: how much a bullet takes off, and how a bullet or a
// guided missile that hit a rock goes back to its gun.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class MeteorBullets {
 public:
  // GameData.BulletDamage x the tank's BulletDamageMultiply, saturated to 32 bits.
  static int BulletDamage();
  static void RecycleBullet(engine::GameObject& bullet);
  static void RecycleGuidedMissile(engine::GameObject& missile);
};

}  // namespace game
