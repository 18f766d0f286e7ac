#pragma once
// `--autostart`: starts a run as soon as the gameplay scene is up, the way a player
// does, by tapping the home screen's play button through the UI event system. When
// no play button can be tapped it does what that button does (GameManager::StartGame
// and the switch to the HUD) and says so in the log. On a first run with the intro
// tutorial it waits for the tutorial's attack button and taps that instead.
#include "engine/Behaviour.h"

namespace game {

class AutoStart : public engine::Behaviour {
 public:
  static constexpr const char* kPlayButton = "PlayButton";
  // Frames to wait for the home screen to open and lay out before the tap.
  static constexpr int kSettleFrames = 2;

  void Update() override;

 private:
  int _frames = 0;
};

}  // namespace game
