#pragma once
// Builds the tutorial overlay (hidden) over every screen of the menus' canvas: the
// three dimming backgrounds, the character with its speech box and skip button, the
// intro's attack button and the pointers at the powerup row and the home upgrade button.
namespace engine {
class GameObject;
}

namespace game {

class GameMenu;
class TutorialPanel;

class TutorialLayout {
 public:
  static TutorialPanel* Build(engine::GameObject& canvasRoot, const GameMenu* hud);
};

}  // namespace game
