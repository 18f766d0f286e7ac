#pragma once
// `--bot human`: how a casual player's eyes and hand differ from the expert bot's. The
// same choice of rock and dodge is made, but from a picture of the play area that is
// a reaction time old when the hand acts on it, blurred a little, and in which every
// rock simply keeps its current motion (no fall, no bounce foreseen). The finger
// sweeps at a finger's speed, lands a little off the aim and now and then comes off
// the glass. Between levels it buys the cheapest useful upgrade, a couple at a time,
// and on losing the tank it takes the free revive once an attempt, then gives up.
// Its draws come from a generator of its own, so the game's random stream stays the
// game's.
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "game/progression/UpgradeType.h"
#include "game/scene/AutoPlayer.h"

namespace game {

class HumanProfile {
 public:
  // Reaction time: drawn for every look at the play area, around a quarter second.
  static constexpr float kReactionMean = 0.25f;
  static constexpr float kReactionSpread = 0.05f;
  static constexpr float kReactionMin = 0.15f;
  static constexpr float kReactionMax = 0.45f;
  // Spread of where a rock is seen, and of where the finger lands against the aim, in
  // world units (the play area is about 5.6 wide).
  static constexpr float kSightNoise = 0.12f;
  static constexpr float kAimNoise = 0.25f;
  // How fast a finger sweeps across the glass, world units a second.
  static constexpr float kFingerSpeed = 9.0f;
  // A lift comes on average this often, and lasts between the two lengths (seconds).
  static constexpr float kLiftEvery = 20.0f;
  static constexpr float kLiftShortest = 0.2f;
  static constexpr float kLiftLongest = 0.8f;
  // Upgrades bought on one level-complete screen, and revives taken per attempt.
  static constexpr int kUpgradesPerVisit = 2;
  static constexpr int kRevivesPerAttempt = 1;

  explicit HumanProfile(uint32_t seed);

  // One frame of the hand, `dt` seconds of real time after the last: the finger's world
  // x, or nothing while it is off the glass. `rocks` and `ids` are what the expert
  // sees (ids tell the same rock apart between looks); `bossX` is the boss's x when it
  // is out.
  std::optional<float> Hand(float dt, const std::vector<AutoPlayer::Rock>& rocks, const std::vector<const void*>& ids,
                            const AutoPlayer::Field& field, std::optional<float> bossX);

  // The rocks as a casual eye reads them: each keeps its present velocity, nothing
  // more (no gravity, damping, bounce or wall push), at a position off by `blur`.
  static std::vector<AutoPlayer::Rock> AsSeen(const std::vector<AutoPlayer::Rock>& rocks,
                                              const std::vector<engine::Vec2>& blur);

  // The cheapest of the upgrades a casual player finds useful (damage, fire rate,
  // health) that `stars` pay for; ties in that order. None when none is affordable.
  static std::optional<UpgradeType> CasualUpgrade(int32_t stars);

  // The button pressed on the revive screen of the shown design: the free revive while
  // `revivesTaken` is below the allowance, else giving up.
  static std::string_view ReviveChoice(bool newDesign, bool reviveDone, int revivesTaken);

 private:
  float Uniform();  // [0, 1)
  float Normal();   // mean 0, spread 1
  void Look(const std::vector<AutoPlayer::Rock>& rocks, const std::vector<const void*>& ids,
            const AutoPlayer::Field& field, std::optional<float> bossX);

  std::mt19937 _rng;
  float _clock = 0;
  // The look whose result the hand is waiting for, and when it arrives.
  float _nextLook = 0;
  float _planned = 0;
  bool _hasPlan = false;
  float _aim = 0;  // where the hand is going
  std::optional<float> _finger;
  const void* _target = nullptr;
  float _nextLift = 0;
  float _liftEnds = -1;
  std::vector<engine::Vec2> _blur;
  std::vector<AutoPlayer::Path> _paths;
};

}  // namespace game
