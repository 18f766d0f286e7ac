#pragma once
// The powerup carrier: a small craft the meteor spawner shows now and then; shooting it
// drops a pickup. Its flight and drop are built with the powerups; the spawner only
// activates and hides its object.
#include "engine/Behaviour.h"

namespace game {

class PowerupSpawner : public engine::Behaviour {
 public:
  bool _isEnemyHelicopter = false;
};

}  // namespace game
