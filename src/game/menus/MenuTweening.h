#pragma once
// Companion of an animated screen: plays the exit animations of its elements, then
// deactivates the screen once the longest of them has run.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TweenUI;

class MenuTweening : public engine::Behaviour {
 public:
  std::vector<engine::Ref<TweenUI>> _objectToAnimate;

  void SetDisableGameobject();
  // Waits `duration` seconds, then deactivates `object`. The wait is in real time: a
  // screen closed while the game is paused (time scale 0) must still go away.
  engine::Coroutine DisableGameobjectRoutine(engine::Ref<engine::GameObject> object, float duration);
};

}  // namespace game
