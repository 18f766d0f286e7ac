#pragma once
// Tank 1's guided missile: it picks a target (a random live rock, else the boss
// helicopter, else the powerup carrier), turns toward it and closes on it each frame;
// without a target it flies straight up. Pooled by the gun.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GuidedMissile : public engine::Behaviour {
 public:
  float _speed = 7;
  engine::Ref<engine::GameObject> target;
  int destroyedTimes = 0;
  bool queued = false;

  // Chooses a new target (none when nothing is there to chase).
  void PickTarget();
  // Back to the gun (tank 1 at level 3 first only retargets).
  void Recycle();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<engine::GameObject*> _candidates;
};

}  // namespace game
