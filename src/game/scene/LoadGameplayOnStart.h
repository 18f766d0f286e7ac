#pragma once
// Loads the gameplay scene at the end of the loading scene's first frame.
#include "engine/Behaviour.h"

namespace game {

class LoadGameplayOnStart : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
