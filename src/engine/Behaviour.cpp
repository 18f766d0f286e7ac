#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  world().SyncBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return live_; }

}  // namespace engine
