#pragma once
// The not-enough-stars popup (MenuType::NotEnoughStars): the balance, and a way out.
// Nothing in the game opens it; the watch-video offer has no reward behind it, so its
// button is shown unavailable.
#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class NoEnoughStars : public Menu {
 public:
  engine::Ref<ui::Button> _noThanks, _watchVideo;
  engine::Ref<ui::Text> _avilableDiamondTxt;

  void Awake() override;
  void OnEnable() override;
  void WatchVideoBtnPressed();
  void NothanksBtnPressed();
};

}  // namespace game
