#pragma once
// The home screen's bottom bar: one selection mark per button (each mark's parent is its
// button); marking a button lights its mark, lifts the button a little and draws it over
// its neighbours.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class BottomUiAnim : public engine::Behaviour {
 public:
  enum class ButtonType : int32_t { theme = 0, upgrade = 1, tankUpgrade = 2, home = 3, shop = 4 };
  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kSeconds = 0.2f;

  engine::Ref<engine::GameObject> _theme, _upgrade, _tankUpgrade, _home, _shop;

  void AnimateButtons(ButtonType bt);
  // The mark of `bt` (null when the bar has none).
  engine::GameObject* Mark(ButtonType bt) const;
};

}  // namespace game
