#pragma once
// Hit points of a level meteor. The level's strength A grows with the player's fire
// rate and damage upgrades, the tank's special upgrade and level^1.5; a meteor's hit
// points are a random fraction of A within its category's band.
#include <cstdint>

namespace game {

class MeteorHealth {
 public:
  // Hit points are bounded so that a broken upgrade stat or a far level can neither
  // overflow nor make a rock that can never be shot down in a session.
  static constexpr int kMaxHealth = 100'000'000;

  struct Inputs {
    float bulletSpeed = 1.5f;          // GameData.BulletSpeed (B)
    int bulletDamageLevel = 1;         // GameData.BulletDamageLevel (D)
    float bombNumberFactor = 1.0f;     // RcPrefData.bombNumberFactor (X)
    float difficultyFactor = 0.4f;     // RcPrefData.DifficultyFactorOnTankUpgrade (F)
    int tankUpgradeLevel = 0;          // special upgrade of the tank in use (U)
    int level = 1;                     // the session's level (L)
  };

  // A = trunc(((B - 1.5) * 2 + 1) * D * X * g + L^1.5) with g = F * (U - 1) + 1 in
  // single precision and L^1.5 in single precision, the sum in double. Clamped to
  // [0, kMaxHealth].
  static int64_t LevelStrength(const Inputs& in);

  // A uniform real draw from ceil(min * A) to max * A, truncated; 0 (or less) becomes 1.
  static int Roll(int64_t strength, float minNumPercent, float maxNumPercent);
};

}  // namespace game
