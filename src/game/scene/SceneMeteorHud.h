#pragma once
// The gameplay scene's implementation of the rocks' port to the screens: the HUD
// (GameMenu) for the star counter, the wave panel and the star icon, and the menu
// controller for its first-start flag.
#include "game/meteors/MeteorHud.h"

namespace game {

class SceneMeteorHud final : public MeteorHud {
 public:
  void UpdateStars(int balance) override;
  void CheckForWaveCompletePanel(bool levelStartCalled) override;
  engine::Vec2 GetStarLocation() override;
  bool GameJustStarted() override;
  void ClearGameJustStarted() override;
};

}  // namespace game
