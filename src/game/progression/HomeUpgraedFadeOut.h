#pragma once
// Fades the home screen's upgrade buttons out and then hides their holder.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace ui {
class CanvasGroup;
}

namespace game {

class HomeUpgraedFadeOut : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ui::CanvasGroup>> upgradeBtns;

  void OnEnable() override;
  void DisableHomeBtns();

 private:
  engine::Coroutine HideAfterFade(float seconds);
};

}  // namespace game
