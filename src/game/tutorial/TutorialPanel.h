#pragma once
// The tutorial panel the session opens with a type. The tutorial steps themselves are
// built with the tutorial features; activating the panel is all the session does.
#include "engine/Behaviour.h"
#include "game/tutorial/TutorialType.h"

namespace game {

class TutorialPanel : public engine::Behaviour {
 public:
  TutorialType tutType = TutorialType::None;
};

}  // namespace game
