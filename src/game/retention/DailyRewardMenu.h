#pragma once
// The daily reward calendar screen (MenuType::DailyReward). The back key hides the
// claim popup first, then closes the calendar.
#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class RectTransform;
}

namespace game {

class DailyRewardMenu : public Menu {
 public:
  engine::Ref<ui::RectTransform> daiyRewardPopup;

  void Awake() override;

 private:
  void Back();
};

}  // namespace game
