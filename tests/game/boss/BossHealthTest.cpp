// The boss's full health from its formula: the level step at 10,
// the upgrades, and inputs that would make it zero, negative or overflow 32 bits.
#include <gtest/gtest.h>

#include <climits>

#include "game/boss/EnemyHelicopterScript.h"

namespace game {
namespace {

TEST(BossHealth, FollowsTheFormulaAndStaysWithinOneToTheThirtyTwoBitLimit) {
  struct Case {
    int level, base;
    float factor, bulletSpeed;
    int damageLevel, expected;
  };
  const Case cases[] = {
      {1, 25, 1, 1.5f, 1, 26},            // defaults: F = 1
      {9, 25, 1, 1.5f, 1, 26},            // below 10 the level does not count
      {10, 25, 1, 1.5f, 1, 28},           // 10 x 26 / 10 + 1 + 1
      {20, 25, 1, 1.5f, 1, 54},           // 20 x 26 / 10 + 1 + 1
      {15, 25, 1, 2.5f, 3, 61},           // F = 9: H = 34, 15 x 34 / 10 = 51, + 9 + 1
      {13, 25, 0.5f, 1.5f, 1, 33},        // F = 0.5: H = 25, 13 x 25 / 10 = 32, + 0 + 1
      {1, 0, 0, 1.5f, 1, 1},              // nothing left to shoot: at least 1
      {1, -50, 1, 1.5f, 1, 1},            // a negative base health
      {30, -50, 1, 1.5f, 1, 1},           // negative through the level step
      {1, 25, 1, 0.0f, 2, 21},            // a broken fire rate makes F negative: 25 - 4
      {1000, INT32_MAX, 1, 1.5f, 1, INT32_MAX},   // level x H beyond 32 bits
      {INT32_MAX, 1000, 1, 1.5f, 1, INT32_MAX},
      {1, 25, 1e30f, 1.5f, 1, INT32_MAX},  // an absurd remote factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.base << " " << c.factor << " " << c.bulletSpeed);
    EXPECT_EQ(EnemyHelicopterScript::FullHealth(c.level, c.base, c.factor, c.bulletSpeed, c.damageLevel), c.expected);
  }
}

}  // namespace
}  // namespace game
