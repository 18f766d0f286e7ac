#pragma once
// What rocks and the spawner ask of the screens: the HUD's star counter and wave panel,
// the daily task report and the menu controller's first-start flag. Every call is
// safe when the screen is not there (tests, the tutorial scene).
#include "engine/Math.h"

namespace game {

class MeteorHud {
 public:
  // The HUD redraws the star balance (GameMenu.UpdateStars) and UpdateStars is raised.
  static void StarsChanged();
  // GameMenu.CheckForWaveCompletePanel(false) after every death.
  static void CheckWavePanel();
  // Where flying stars go: the HUD's star icon, else the top-right corner of the screen.
  static engine::Vec2 StarTarget();
  // Daily task DESTROY_X_BOMBS.
  static void MeteorDestroyed();
  // MenuController.GameJustStarted.
  static bool GameJustStarted();
  static void ClearGameJustStarted();
};

}  // namespace game
