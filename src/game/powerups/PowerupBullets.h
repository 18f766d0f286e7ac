#pragma once
// How a bullet that struck a pickup's bomb or the powerup carrier goes back to its gun:
// to the main gun's pool unless it is the secondary tank's (or there is no main gun),
// else to the secondary gun's pool. Unlike a rock, every tank's bullet is used up.
namespace engine {
class GameObject;
}

namespace game {

class PowerupBullets {
 public:
  static void ReturnBullet(engine::GameObject& bullet);
  static void ReturnGuidedMissile(engine::GameObject& missile);
};

}  // namespace game
