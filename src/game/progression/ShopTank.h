#pragma once
// The name plate and backdrop behind a tank in the carousel, shown and hidden together.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class ShopTank : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _tankName, _TankBg;

  void EnableBg(bool shown);
};

}  // namespace game
