#pragma once
// The revive itself, shared by both revive designs: the run goes on at full health with
// a shield, the revive screen closes and time runs again.
namespace game {

class ReviveSteps {
 public:
  // HUD back, health and shield, alive, screen closed, time scale 1, PauseAction(false),
  // RevivePerformed (when announce: bullets in flight vanish), BossLevelStarted(true)
  // during a boss stage.
  static void Run(bool announceRevive);
};

}  // namespace game
