#pragma once
// What rocks and the spawner ask of the screens, as one port: the HUD's star counter,
// wave panel and star icon, and the menu controller's first-start flag. The gameplay
// scene installs the implementation that calls GameMenu and MenuController; with
// nothing installed each request does what a scene without those screens would.
#include "engine/Math.h"

namespace game {

class MeteorHud {
 public:
  virtual ~MeteorHud() = default;

  // GameMenu.UpdateStars(balance).
  virtual void UpdateStars(int balance) { (void)balance; }
  // GameMenu.CheckForWaveCompletePanel(levelStartCalled).
  virtual void CheckForWaveCompletePanel(bool levelStartCalled) { (void)levelStartCalled; }
  // GameMenu.GetStarLocation(); without a HUD, the screen's top-right corner.
  virtual engine::Vec2 GetStarLocation();
  // MenuController.GameJustStarted, read and cleared.
  virtual bool GameJustStarted() { return false; }
  virtual void ClearGameJustStarted() {}

  // The implementation in use (never null).
  static MeteorHud& Get();
  // Not owned; null restores the default.
  static void Install(MeteorHud* hud);
};

}  // namespace game
