#pragma once
// The falling pickup. Its fall, bounce, lifetime and catch are built with the powerups;
// what other objects set on it lives here.
#include "engine/Behaviour.h"
#include "game/powerups/PowerupType.h"

namespace game {

class powerup : public engine::Behaviour {
 public:
  PowerupType _powerupType = PowerupType::Shield;

  void SetPowerup(PowerupType type) { _powerupType = type; }
};

}  // namespace game
