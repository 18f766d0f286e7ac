/*
 * Hides a screen and wires its buttons: a hide goes through the tweening component found at
 * creation when animation is on and one exists, and otherwise switches the object off at once.
 */
#include "game/menus/Menu.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuTweening.h"
#include "ui/Button.h"

namespace game {

void Menu::Awake() { _menuTweening = gameObject().GetComponent<MenuTweening>(); }

void Menu::SetDisable() {
  if (_useAnimation) {
    if (MenuTweening* tweening = _menuTweening.get()) {
      tweening->SetDisableGameobject();
      return;
    }
  }
  gameObject().SetActive(false);
}

void Menu::PlayClickSound() {
  SoundController::PlaySound(AudioType::Click);
}

void Menu::OnButtonPressed(ui::Button* button, std::function<void()> listener) {
  if (!button) {
    engine::Log::Warning("There is a 'Button' that is not attached to the '{0}' script,  but a script is trying to access it.",
                         gameObject().name());
    return;
  }
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(listener));
  engine::Ref<Menu> self(this);
  // Added second, so the sound follows the screen's own action; the Ref is checked because that
  // action may have destroyed the screen.
  button->onClick.AddListener([self] {
    if (Menu* menu = self.get()) menu->PlayClickSound();
  });
}

}  // namespace game
