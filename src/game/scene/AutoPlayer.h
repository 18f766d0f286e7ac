#pragma once
// `--bot`: a simple automatic player for watching and measuring runs. It plays
// through the real input path: a finger (platform Input injection) held in the HUD's
// touch area, its x following the most urgent rock, so the tank drives under it and
// the gun fires. Between runs it presses the one button of each stand-in screen
// through the UI event system. Everything it does follows from the game's state, so a
// run is deterministic for a seed with fixed frame times.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class AutoPlayer : public engine::Behaviour {
 public:
  // The bot's finger number for the input layer (any id a real device will not use).
  static constexpr int64_t kFinger = 7001;
  // The finger rests this share of the screen's height above the bottom, inside the
  // touch area below the play field.
  static constexpr float kTouchHeight = 0.1f;
  // Leads a moving rock by this many seconds of its sideways speed.
  static constexpr float kLead = 0.25f;
  // A rock this much further sideways counts as this much higher: a near rock beats
  // a slightly lower one across the screen.
  static constexpr float kDistanceWeight = 0.35f;
  // Seconds of real time between two presses of a screen's button.
  static constexpr float kPressInterval = 0.5f;

  struct Rock {
    engine::Vec2 position;
    engine::Vec2 velocity;
  };
  // The world x to drive to: under the most urgent rock (the lowest, nearest the
  // tank), led by its sideways speed and kept inside the walls. No rocks: stay.
  static float ChooseTargetX(const std::vector<Rock>& rocks, float tankX, float halfWidth);

  void Update() override;
  void OnDisable() override;

 private:
  void Play();
  void PressScreenButton();
  void Lift();

  bool _down = false;
  engine::Vec2 _finger{};
  float _sincePress = 0;
  std::vector<Rock> _rocks;
};

}  // namespace game
