/*
 * Turns the player's upgrades and level into a strength, then draws one rock's hit points from a
 * share of it; both results pass through TruncClamp, so the casts to integer stay in range.
 */
#include "game/meteors/MeteorHealth.h"

#include <cmath>

#include "engine/Random.h"

namespace game {
namespace {

// Truncates toward zero into [lo, kMaxHealth]; NaN reads as lo.
int64_t TruncClamp(double v, int64_t lo) {
  // Negated so that NaN, which fails every ordered comparison, also returns lo.
  if (!(v > static_cast<double>(lo))) return lo;
  if (v >= static_cast<double>(MeteorHealth::kMaxHealth)) return MeteorHealth::kMaxHealth;
  return static_cast<int64_t>(v);
}

}  // namespace

int64_t MeteorHealth::LevelStrength(const Inputs& in) {
  const float g = in.difficultyFactor * static_cast<float>(in.tankUpgradeLevel - 1) + 1.0f;
  const float levelPower = std::pow(static_cast<float>(in.level), 1.5f);
  // At speed 1.5, damage level 2, factor 1 and tank level 1 this is 2; level 4 adds 8, for a
  // strength of 10.
  const double upgrades = ((static_cast<double>(in.bulletSpeed) - 1.5) * 2.0 + 1.0) * in.bulletDamageLevel *
                          static_cast<double>(in.bombNumberFactor) * static_cast<double>(g);
  return TruncClamp(upgrades + static_cast<double>(levelPower), 0);
}

int MeteorHealth::Roll(int64_t strength, float minNumPercent, float maxNumPercent) {
  const float a = static_cast<float>(strength);
  // Strength 10 with a 0.25 to 0.5 band draws between 3 and 5.
  const float low = std::ceil(minNumPercent * a);
  const float high = maxNumPercent * a;
  const float drawn = engine::Random::Range(low, high);
  return static_cast<int>(TruncClamp(static_cast<double>(drawn), 1));
}

}  // namespace game
