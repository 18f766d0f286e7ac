#pragma once
// Base of every screen: a scene object with a MenuType that MenuController opens,
// closes and hands out. Hiding is immediate, or waits for the exit animations of the
// screen's MenuTweening when _useAnimation is set.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/menus/MenuType.h"

namespace ui {
class Button;
}

namespace game {

class MenuTweening;

class Menu : public engine::Behaviour {
 public:
  bool _useAnimation = false;
  engine::Ref<MenuTweening> _menuTweening;
  MenuType _type = MenuType::None;
  // What the device's back key does while this screen is current, declared where the
  // screen is built; empty: the key does nothing here.
  std::function<void()> backAction;

  // Creation hook: picks up the MenuTweening of the same object. Subclasses that
  // override it call Menu::Awake first.
  void Awake() override;

  // Hides this screen, animated or not.
  void SetDisable();
  void PlayClickSound();

 protected:
  // Replaces every click listener of `button` with `listener` plus the click sound.
  // A missing button is logged and nothing is bound.
  void OnButtonPressed(ui::Button* button, std::function<void()> listener);
};

}  // namespace game
