#pragma once
// Builds the in-game HUD screen: top bar (level label, progress bar, score), hearts top
// left, star and medal counters top right, the settings button in the corner, the
// upgrade button, the powerup holders, the wave banner, the first-touch hint and the
// touch area over the play area. Registers the flying medal template "HudMedal".
namespace engine {
class GameObject;
}

namespace game {

class GameMenu;

class HudLayout {
 public:
  static GameMenu* Build(engine::GameObject& canvasRoot);
};

}  // namespace game
