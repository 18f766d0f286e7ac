#pragma once
// The no-connection popup (MenuType::NoInternet). Whoever opens it sets the action to
// go on with (the start of play, the level-complete continue). Once the network is back,
// by itself or at a press, it closes and goes on, once per opening; pressed while the
// network is still down it only closes.
#include <functional>

#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
}

namespace game {

class NoInternet : public Menu {
 public:
  engine::Ref<ui::Button> _continueBtn;
  std::function<void()> continueBtnAction;

  static bool Reachable();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void CointinueBtnOnPress();

 private:
  bool _continued = false;
};

}  // namespace game
