#pragma once
// The automatic fire-rate upgrade: every upgradeAtLevel levels the fire-rate stat grows
// by 0.5, bulletLevelsToUpgrade times. upgradeAtLevel 0 turns it off.
#include <string_view>

namespace game {

struct AutoUpgradeData {
  int upgradeAtLevel = 0;
  int bulletLevelsToUpgrade = 0;

  // Upper bound of steps applied at one level: a remote typo must not give the player an
  // absurd fire rate in one go.
  static constexpr int kMaxStepsPerLevel = 20;

  static AutoUpgradeData FromJson(std::string_view text);  // throws on malformed text
};

}  // namespace game
