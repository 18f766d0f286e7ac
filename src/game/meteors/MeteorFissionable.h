#pragma once
// A meteor that splits into two smaller ones when destroyed and may drop a powerup.
#include <array>
#include <string>

#include "game/meteors/Meteor.h"

namespace game {

class MeteorFissionable : public Meteor {
 public:
  BombName _bombsToSpawn = BombName::Small;  // category of the two children
  std::string _powerup;                      // pickup template; empty: never drops
  std::array<float, 2> leftAndRight{-1.0f, 1.0f};

  void Die(bool InstantiateStar) override;

 private:
  void SplitMeteor(float side);
  void DropPowerup();
};

}  // namespace game
