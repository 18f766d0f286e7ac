#pragma once
// A saw blade of tank 2: it turns about z at rotationSpeed degrees per second of game
// time; rocks it touches take damage (the rock applies it).
#include "engine/Behaviour.h"

namespace game {

class RotateSawBlade : public engine::Behaviour {
 public:
  float rotationSpeed = 10;
  void Update() override;
};

}  // namespace game
