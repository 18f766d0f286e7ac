#pragma once
// The home screen's way back: the control it is bound to also shows the home
// interstitial while the remote switch for home-screen ads is on.
#include "engine/Behaviour.h"

namespace ui {
class Button;
}

namespace game {

class HomeScreenInterstitial : public engine::Behaviour {
 public:
  // Puts the component on `control`'s object and binds the control's click to
  // ShowAdOnBack.
  static HomeScreenInterstitial* Bind(ui::Button& control);

  void ShowAdOnBack();
};

}  // namespace game
