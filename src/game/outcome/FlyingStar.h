#pragma once
// The small stars that fly from a reward to the star counter on the outcome screens.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FlyingStar {
 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;
  // How long a star takes from its start to the target.
  static constexpr float kFlightSeconds = 0.2f;

  // Makes one star from the template `prefab` under `start`; it moves to `target` in
  // 0.2 s, shrinks to nothing in 0.2 s (real time), then leaves `alive` and is destroyed.
  // `alive` belongs to `owner`, which is checked before the list is touched. False when
  // the template is unknown.
  static bool Launch(engine::Behaviour& owner, const std::string& prefab, engine::GameObject& start,
                     engine::GameObject& target, List& alive);
  // Destroys every star still flying and empties the list.
  static void DestroyAll(List& alive);
};

}  // namespace game
