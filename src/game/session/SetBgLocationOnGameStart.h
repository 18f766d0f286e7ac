#pragma once
// Places the battleground vertically: higher behind the home screen, lower in play.
#include "engine/Behaviour.h"

namespace game {

class SetBgLocationOnGameStart : public engine::Behaviour {
 public:
  float _yOne = 0;  // home screen height
  float _yTwo = 0;  // gameplay height

  void MainMenuOpen();
  void MoveToSecondPosition();  // a game starts: 0.7 s
  void MoveToFirstPosition();   // back home from the level-complete screen: 0.7 s
};

}  // namespace game
