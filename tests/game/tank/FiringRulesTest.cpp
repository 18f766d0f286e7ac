// The gun's arithmetic on its own: the shot interval with good and broken inputs, the
// spread layout for every bullet count, the power-missiles count and the bullet table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "game/tank/BulletData.h"
#include "game/tank/Missiles.h"
#include "game/tank/ProjectilePool.h"
#include "platform/json/JsonError.h"

namespace game {
namespace {

// NaN compares false with everything, so a plain "<= 0" check lets it through, and infinity passes
// a "> 0" check; the interval cases below feed in both.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct DelayCase {
  const char* name;
  float delayTime, stat, tank, expected;
};

TEST(ShotDelay, DividesTheBaseIntervalByStatAndTankAndReplacesBrokenFactors) {
  // The expected value is delayTime / (stat * tank), so 0.5 / (1.5 * 0.9) is about 0.37 s. Only
  // the broken factor is replaced: a bad stat counts as 1.5, a bad tank as 1 and a bad base as
  // 0.5. Two finite factors can still overflow: 3e38 * 3e38 is infinite as a float, and the result
  // is then 0.5 / 1.5.
  const DelayCase cases[] = {
      {"starting stat", 0.5f, 1.5f, 1.0f, 1.0f / 3.0f},
      {"stat raised to 2", 0.5f, 2.0f, 1.0f, 0.25f},
      {"slower tank", 0.5f, 1.5f, 0.9f, 0.5f / (1.5f * 0.9f)},
      {"stat 0", 0.5f, 0.0f, 1.0f, 1.0f / 3.0f},
      {"stat negative", 0.5f, -2.0f, 1.0f, 1.0f / 3.0f},
      {"stat NaN", 0.5f, kNaN, 1.0f, 1.0f / 3.0f},
      {"stat infinite", 0.5f, kInf, 1.0f, 1.0f / 3.0f},
      {"tank 0", 0.5f, 2.0f, 0.0f, 0.25f},
      {"tank negative", 0.5f, 2.0f, -1.0f, 0.25f},
      {"tank NaN", 0.5f, 2.0f, kNaN, 0.25f},
      {"base interval 0", 0.0f, 2.0f, 1.0f, 0.25f},
      {"base interval NaN", kNaN, 1.5f, 1.0f, 1.0f / 3.0f},
      {"product overflows", 0.5f, 3e38f, 3e38f, 1.0f / 3.0f},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const float d = Missiles::ShotDelay(c.delayTime, c.stat, c.tank);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_NEAR(d, c.expected, 1e-6f);
  }
}

TEST(SpreadOffsets, FollowTheLayoutForOneToFiveBulletsAndClampOutsideIt) {
  const float s = 0.4f;
  // Row n - 1 holds the layout for n bullets, and order matters because slots are compared one by
  // one. Neighbours end up half of s apart, 0.2 here, for every count above one; with five bullets
  // the centre one comes last instead of in the middle.
  const std::vector<std::vector<float>> expected = {
      {0},
      {0.25f * s, -0.25f * s},
      {0.5f * s, 0, -0.5f * s},
      {0.75f * s, 0.25f * s, -0.25f * s, -0.75f * s},
      {s, 0.5f * s, -0.5f * s, -s, 0},
  };
  for (int n = -1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    std::array<float, Missiles::kMaxMissiles> out{};
    const int count = Missiles::SpreadOffsets(n, s, out);
    // Counts -1 and 0 land on the one-bullet row, 6 and 7 on the five-bullet row.
    const auto& want = expected[static_cast<size_t>(std::clamp(n, 1, 5) - 1)];
    // This must stop the test on a mismatch, since the loop below uses count to index want.
    ASSERT_EQ(count, static_cast<int>(want.size()));
    for (int i = 0; i < count; ++i) EXPECT_FLOAT_EQ(out[static_cast<size_t>(i)], want[static_cast<size_t>(i)]);
  }
}

TEST(PowerMissiles, EachPickupAddsABulletUpToFiveAndTheEndReturnsToOne) {
  Missiles gun;  // arithmetic only: never attached to a scene
  EXPECT_EQ(gun.GetMissileCount(), 1);
  for (int i = 0; i < 4; ++i) gun.EnablePowerMissiles(true);
  EXPECT_EQ(gun.GetMissileCount(), 5);
  gun.EnablePowerMissiles(true);  // a fifth pickup changes nothing
  EXPECT_EQ(gun.GetMissileCount(), 5);
  gun.EnablePowerMissiles(false);
  EXPECT_EQ(gun.GetMissileCount(), 1);
  // Ending the effect when it is not active must leave one bullet, not zero.
  gun.EnablePowerMissiles(false);
  EXPECT_EQ(gun.GetMissileCount(), 1);
}

TEST(BulletTable, ReadsRowsAndRejectsBrokenOnes) {
  const BulletData data = BulletData::FromJson(
      R"({"bulletStates":[{"spriteScale":[1,1.2,1],"yPosSprite":0.1,"colliderOffsetAndSize":[0.2,0.4,0,0.05],)"
      R"("bulletIcon":"bullet1","speed":12,"delayTime":0.6,"bulletSpaceing":0.3}]})");
  ASSERT_EQ(data.bulletStates.size(), 1u);
  const BulletState& row = data.For(0);
  EXPECT_FLOAT_EQ(row.spriteScale.y, 1.2f);
  // The four numbers are read as size x, size y, offset x, offset y, the reverse of the order in
  // the key's name: 0.4 is the height and 0.05 the vertical offset.
  EXPECT_FLOAT_EQ(row.colliderSize().y, 0.4f);
  EXPECT_FLOAT_EQ(row.colliderOffset().y, 0.05f);
  EXPECT_EQ(row.bulletIcon, "bullet1");
  EXPECT_FLOAT_EQ(row.delayTime, 0.6f);
  // A stored tank index outside the table reads the first row.
  EXPECT_EQ(&data.For(7), &data.For(0));
  EXPECT_EQ(&data.For(-1), &data.For(0));

  // Each text breaks one thing: the root type, an empty table that would leave no first row to
  // fall back on, a zero speed, a negative interval, a wrong value type, and two numbers where
  // four are needed.
  const char* broken[] = {
      "[]",
      R"({"bulletStates":[]})",
      R"({"bulletStates":[{"speed":0}]})",
      R"({"bulletStates":[{"delayTime":-1}]})",
      R"({"bulletStates":[{"speed":"fast"}]})",
      R"({"bulletStates":[{"colliderOffsetAndSize":[1,2]}]})",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    EXPECT_THROW(BulletData::FromJson(text), platform::JsonError);
  }
}

TEST(BulletTable, TheBuiltInTableHasARowForEveryTank) {
  const auto table = BulletData::Shared();
  ASSERT_GE(table->bulletStates.size(), 3u);
  EXPECT_FLOAT_EQ(table->For(0).delayTime, 0.5f);
}

// Stand-in projectile for the pool: any engine object will do.
struct Item : engine::Object {};

TEST(ProjectilePool, IsFirstInFirstOutGrowsWhenFullAndSkipsDestroyedItems) {
  // Room for two, so queueing five items forces the pool to grow while it holds entries.
  ProjectilePool<Item> pool(2);
  // The vector owns the items and the pool gets plain pointers, which lets the test destroy one
  // while it is queued.
  std::vector<std::unique_ptr<Item>> items;
  for (int i = 0; i < 5; ++i) items.push_back(std::make_unique<Item>());
  for (auto& i : items) pool.Enqueue(i.get());
  EXPECT_EQ(pool.Count(), 5u);
  EXPECT_GE(pool.Capacity(), 5u);
  EXPECT_EQ(pool.Dequeue(), items[0].get());
  // Count is not checked after this, only that the next Dequeue passes over the dead entry and
  // gives item 2.
  items[1].reset();  // destroyed while queued
  EXPECT_EQ(pool.Dequeue(), items[2].get());
  // Item 0 goes in behind 3 and 4, so it must come out last.
  pool.Enqueue(items[0].get());
  EXPECT_TRUE(pool.Contains(items[0].get()));
  EXPECT_EQ(pool.Dequeue(), items[3].get());
  EXPECT_EQ(pool.Dequeue(), items[4].get());
  EXPECT_EQ(pool.Dequeue(), items[0].get());
  EXPECT_EQ(pool.Dequeue(), nullptr);
}

}  // namespace
}  // namespace game
