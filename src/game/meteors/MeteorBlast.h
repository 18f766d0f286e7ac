#pragma once
// A blast effect: it plays for _blastTime seconds of game time, then hides itself when
// it belongs to the effects pool, or is destroyed when it was made on its own.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"

namespace game {

class MeteorBlast : public engine::Behaviour {
 public:
  float _blastTime = 0.6f;
  bool pooled = false;

  void OnEnable() override;

 private:
  engine::Coroutine Expire();
};

}  // namespace game
