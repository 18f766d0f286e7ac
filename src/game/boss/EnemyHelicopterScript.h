#pragma once
// The boss helicopter, a carrier of the boss stage. Its flight, health and bombs are
// built with the boss; the meteor spawner creates it from the "EnemyHelicopter"
// template and activates it when the boss stage's delay has passed.
#include "game/powerups/PowerupSpawner.h"

namespace game {

class EnemyHelicopterScript : public PowerupSpawner {
 public:
  EnemyHelicopterScript() { _isEnemyHelicopter = true; }
};

}  // namespace game
