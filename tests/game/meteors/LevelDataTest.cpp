// Level bomb data: parsing, the checks that keep a broken document out, the batch size
// and kill target arithmetic, and the hit-point formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/CrashReporter.h"
#include "engine/Random.h"
#include "game/meteors/MeteorHealth.h"
#include "game/session/BombDataFromJson.h"
#include "game/session/LevelBatch.h"
#include "platform/json/JsonError.h"

namespace game {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/meteors/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

BombDataObject BandWith(int minNum, float factor, std::array<float, 4> shares) {
  BombDataObject band;
  band.maxLev = 100;
  band.minNumOfBomb = minNum;
  band.numberOfBombsFactor = factor;
  for (size_t c = 0; c < 4; ++c) band.bombs[c].bombPercent = shares[c];
  return band;
}

TEST(LevelData, ParsesMembersWithoutRegardToCase) {
  const BombDataFromJson data = BombDataFromJson::Parse(Fixture("two_bands.json"));
  ASSERT_EQ(data.bombDataLevels.size(), 2u);
  EXPECT_EQ(data.bombDataLevels[1].maxLev, 20);
  EXPECT_EQ(data.bombDataLevels[1].minNumOfBomb, 6);
  EXPECT_FLOAT_EQ(data.bombDataLevels[0].GetBomb(BombName::Large).delayTime, 2.0f);
  EXPECT_EQ(data.bombDataLevels[0].GetBomb(BombName::ExtraLarge).bombName, BombName::ExtraLarge);
}

// Every document here is broken in one way; each must be reported and replaced by the
// built-in bands, never half used.
TEST(LevelData, BrokenDocumentsFallBackToTheBuiltInBands) {
  const BombDataFromJson builtin = BombDataFromJson::Builtin();
  ASSERT_GE(builtin.bombDataLevels.size(), 5u);
  const char* cases[] = {
      "not_json.json",          "not_an_object.json", "wrong_member_type.json", "negative_count.json",
      "bands_out_of_order.json", "three_bombs.json",  "million_rocks.json",     "nan_share.json",
      "overflowing_share.json", "min_above_max.json", "empty_batch.json",       "no_bands.json",
      "bad_bomb_name.json",     "huge_delay.json",    "later_band_empty_at_its_start.json",
  };
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    const std::string text = Fixture(name);
    EXPECT_THROW(BombDataFromJson::Parse(text), platform::JsonError);
    engine::CrashReporter::ClearEntries();
    const BombDataFromJson used = BombDataFromJson::Load(text);
    ASSERT_EQ(used.bombDataLevels.size(), builtin.bombDataLevels.size());
    EXPECT_EQ(used.bombDataLevels.back().maxLev, builtin.bombDataLevels.back().maxLev);
    const auto entries = engine::CrashReporter::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].context, "BombNumberJson");
  }
}

// Documents that only look odd are used as they are, never swapped for the built-in
// bands: a category named in another case (the name is informative, the position
// decides), and a later band that would be empty at level 1 but releases rocks from
// its own first level on.
TEST(LevelData, UsableDocumentsAreKept) {
  struct Case {
    const char* name;
    size_t bands;
  };
  const Case cases[] = {{"lower_case_bomb_names.json", 1}, {"later_band_grows_into_its_levels.json", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Fixture(c.name);
    EXPECT_NO_THROW(BombDataFromJson::Parse(text));
    engine::CrashReporter::ClearEntries();
    const BombDataFromJson used = BombDataFromJson::Load(text);
    EXPECT_TRUE(engine::CrashReporter::Entries().empty());
    EXPECT_EQ(used.bombDataLevels.size(), c.bands);
    if (used.bombDataLevels.size() != c.bands) continue;  // the built-in bands: nothing more to see
    int firstLevel = 1;
    for (const BombDataObject& band : used.bombDataLevels) {
      EXPECT_GT(LevelBatch::ForLevel(band, firstLevel).Total(), 0) << "band ending at " << band.maxLev;
      for (int b = 0; b < kBombCategoryCount; ++b)
        EXPECT_EQ(band.bombs[static_cast<size_t>(b)].bombName, static_cast<BombName>(b));
      firstLevel = band.maxLev;
    }
  }
}

TEST(LevelData, EmptyStoredDocumentUsesTheResourceSilently) {
  engine::CrashReporter::ClearEntries();
  const BombDataFromJson used = BombDataFromJson::Load("");
  EXPECT_EQ(used.bombDataLevels.size(), BombDataFromJson::Builtin().bombDataLevels.size());
  EXPECT_TRUE(engine::CrashReporter::Entries().empty());
}

TEST(LevelBatchSize, BatchGrowsWithTheLevelAndEachShareRoundsUp) {
  const BombDataFromJson data = BombDataFromJson::Parse(Fixture("two_bands.json"));
  const LevelBatch batch = LevelBatch::ForLevel(data.bombDataLevels[0], 5);
  EXPECT_EQ(batch.counts, (std::array<int, 4>{3, 2, 2, 0}));
  EXPECT_EQ(batch.killTarget, 15);
}

TEST(LevelBatchSize, ShareEdgesInSinglePrecision) {
  struct Case {
    int minNum;
    float factor;
    int level;
    std::array<float, 4> shares;
    std::array<int, 4> counts;
    int killTarget;
  };
  const Case cases[] = {
      // a = 4: an ExtraLarge share of 0.1 is 0.4 of a rock (none), 0.125 is 0.5 (one).
      {4, 0.5f, 1, {1.0f, 0, 0, 0.1f}, {4, 0, 0, 0}, 4},
      {4, 0.5f, 1, {1.0f, 0, 0, 0.125f}, {4, 0, 0, 1}, 11},
      // a = 0.5 * 42 + 4 = 25 and 25 * 0.6f is 15.000001 in float: 16, not 15.
      {4, 0.5f, 43, {0.6f, 0, 0, 0}, {16, 0, 0, 0}, 16},
      // Exactly whole shares do not round up.
      {10, 0, 7, {0.5f, 0.3f, 0.2f, 0}, {5, 3, 2, 0}, 5 + 9 + 6},
      // A band far past its table end stops growing at the per-category cap.
      {200, 20.0f, 1000000, {1.0f, 1.0f, 1.0f, 1.0f}, {40, 40, 40, 40}, 40 * 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "min " << c.minNum << " level " << c.level);
    const LevelBatch batch = LevelBatch::ForLevel(BandWith(c.minNum, c.factor, c.shares), c.level);
    EXPECT_EQ(batch.counts, c.counts);
    EXPECT_EQ(batch.killTarget, c.killTarget);
  }
}

// Hit points a level asks of a player without upgrades: each category's mean roll,
// weighted by how much rock it is once its split children are counted too (a split
// child has half its parent's points).
float LevelHitPoints(const BombDataObject& band, const LevelBatch& batch, int level) {
  constexpr std::array<float, 4> kRockPerMeteor{1, 2, 2, 3};
  MeteorHealth::Inputs newPlayer;
  newPlayer.level = level;
  const float a = static_cast<float>(MeteorHealth::LevelStrength(newPlayer));
  float total = 0;
  for (size_t c = 0; c < 4; ++c) {
    const Bomb& b = band.bombs[c];
    const float mean = 0.5f * (std::ceil(b.minNumPercent * a) + b.maxNumPercent * a);
    total += static_cast<float>(batch.counts[c]) * kRockPerMeteor[c] * std::max(mean, 1.0f);
  }
  return total;
}

// The shipped bands must make a first level that is short and gentle, whose rocks
// fall within a few hits (a new player who reacts a quarter second late is otherwise
// hit within seconds), and a long curve without cliffs in either the number of deaths
// or the hit points; the selection here is the session's (index catches up at
// level-ups).
TEST(LevelBatchSize, BuiltInBandsRampSmoothly) {
  const BombDataFromJson data = BombDataFromJson::Builtin();
  const auto& bands = data.bombDataLevels;
  size_t index = 0;
  int previousKills = 0;
  float previousHitPoints = 0;
  for (int level = 1; level <= 200; ++level) {
    while (index < bands.size() && level >= bands[index].maxLev) ++index;
    const BombDataObject& band = bands[std::min(index, bands.size() - 1)];
    const LevelBatch batch = LevelBatch::ForLevel(band, level);
    const float hitPoints = LevelHitPoints(band, batch, level);
    SCOPED_TRACE(level);
    ASSERT_GT(batch.Total(), 0);
    if (level == 1) {
      EXPECT_LE(batch.killTarget, 8);
      MeteorHealth::Inputs newPlayer;
      const float a = static_cast<float>(MeteorHealth::LevelStrength(newPlayer));
      // Every rock takes at least one hit and none more than four.
      for (const Bomb& b : band.bombs) {
        if (b.bombPercent == 0) continue;
        EXPECT_GE(std::ceil(b.minNumPercent * a), 1.0f);
        EXPECT_LE(b.maxNumPercent * a, 4.0f);
      }
    } else {
      // No level asks for much more than the one before it.
      EXPECT_LE(batch.killTarget, previousKills + 10);
      EXPECT_GE(batch.killTarget, previousKills - 10);
    }
    // From level 3 (level 2 is the first step up from the first level's handful), the
    // hit points grow by at most half from one level to the next and never fall by
    // more than a fifth.
    if (level >= 3) {
      EXPECT_LE(hitPoints, previousHitPoints * 1.5f);
      EXPECT_GE(hitPoints, previousHitPoints * 0.8f);
    }
    previousKills = batch.killTarget;
    previousHitPoints = hitPoints;
  }
  EXPECT_LE(previousKills, 140);
  EXPECT_GE(previousKills, 60);
}

TEST(MeteorHitPoints, LevelStrengthGrowsWithLevelAndUpgrades) {
  struct Case {
    MeteorHealth::Inputs in;
    int64_t strength;
  };
  const Case cases[] = {
      {{1.5f, 1, 1.0f, 0.4f, 0, 1}, 1},     // new player: g = 0.6, trunc(0.6 + 1)
      {{2.5f, 3, 1.0f, 0.4f, 1, 9}, 36},    // 3 * 3 * 1 + 27
      {{1.5f, 1, 1.0f, 0.4f, 0, 60}, 465},  // 0.6 + 464.76
      {{1.5f, 1, 1.0f, 0.4f, 3, 4}, 9},     // g = 1.8: 1.8 + 8
      {{1.5f, 5, 1.0f, 0.4f, 0, 1}, 4},     // g = 0.6 in single is a little above 0.6: 3.0000001 + 1
      {{1e30f, 1000, 1.0f, 0.4f, 2, 5}, MeteorHealth::kMaxHealth},
      {{-1e30f, 1, 1.0f, 0.4f, 2, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    EXPECT_EQ(MeteorHealth::LevelStrength(c.in), c.strength);
  }
}

TEST(MeteorHitPoints, RollStaysInsideTheBandAndNeverZero) {
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    const int hp = MeteorHealth::Roll(36, 0.3f, 0.6f);  // ceil(10.8) .. 21.6
    EXPECT_GE(hp, 11);
    EXPECT_LE(hp, 21);
  }
  EXPECT_EQ(MeteorHealth::Roll(0, 0.3f, 0.6f), 1);
  EXPECT_EQ(MeteorHealth::Roll(10, 0.7f, 0.7f), 7);
  EXPECT_EQ(MeteorHealth::Roll(MeteorHealth::kMaxHealth, 100.0f, 100.0f), MeteorHealth::kMaxHealth);
}

}  // namespace
}  // namespace game
