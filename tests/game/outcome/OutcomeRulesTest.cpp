/*
 * Checks the rules behind the outcome screens without loading the gameplay scene. The interstitial
 * counter, the multiplier table and the label texts are called as plain functions, while the arrow
 * runs in a small world holding just a bar, six marks and the arrow. The two halves of the
 * multiplied reward meet in the zone number: the arrow's position gives a zone, and the table
 * turns that zone into a factor.
 */
#include <gtest/gtest.h>


#include "engine/World.h"
#include "game/ads/InterstitialCounter.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/RewardMultiplier.h"
#include "game/outcome/RewardMultiplierScale.h"
#include "ui/RectTransform.h"

namespace {

using game::InterstitialCounter;

// Presses until the first interstitial; 0 when none comes in 10 presses.
int FirstAdAt(int startCount, int frequency) {
  // Advance changes this count in place, so it carries over from one press to the next.
  int count = startCount;
  for (int press = 1; press <= 10; ++press)
    if (InterstitialCounter::Advance(count, frequency)) return press;
  return 0;
}

TEST(InterstitialCounterTest, FiresWhenTheCountReachesTheFrequency) {
  struct Case {
    int start, frequency, firstAd;
  } cases[] = {
      {0, 3, 3},  // the third press
      {0, 1, 1},  // every press
      {0, 0, 0},  // off
      {0, -2, 0}, // off
      {5, 3, 1},  // the frequency was lowered below the count: the next press fires
      {-4, 2, 2}, // a corrupt negative count starts again from 0
  };
  for (const Case& c : cases) EXPECT_EQ(FirstAdAt(c.start, c.frequency), c.firstAd) << c.start << "/" << c.frequency;
}

TEST(InterstitialCounterTest, StartsAgainAfterEachAdAndStaysAtZeroWhileOff) {
  int count = 0;
  int ads = 0;
  // Ads come on presses 3, 6 and 9. The ninth press fires, which is why the count ends at 0.
  for (int i = 0; i < 9; ++i) ads += InterstitialCounter::Advance(count, 3) ? 1 : 0;
  EXPECT_EQ(ads, 3);
  EXPECT_EQ(count, 0);
  count = 2;
  // While off, a press also drops the 2 already counted, so switching ads on again starts a full
  // round.
  EXPECT_FALSE(InterstitialCounter::Advance(count, 0));
  EXPECT_EQ(count, 0);
}

// Zones 1 to 5 mirror around the middle; 0, 6 and negative zones leave the reward as it is. In
// zone 2, 37 stars give 92.5, paid as 92.
TEST(RewardMultiplierZonesTest, MultiplierTable) {
  const float expected[] = {1, 1.5f, 2.5f, 3.0f, 2.5f, 1.5f, 1};
  for (int zone = 0; zone <= 6; ++zone) EXPECT_FLOAT_EQ(game::LevelCompleteAnim::GetMultiplier(zone), expected[zone]);
  EXPECT_FLOAT_EQ(game::LevelCompleteAnim::GetMultiplier(-1), 1);
}

class ZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Assemble([&] {
      engine::GameObject* bar = world.CreateGameObject("Bar");
      bar->AddComponent<ui::RectTransform>();
      scale = bar->AddComponent<game::RewardMultiplierScale>();
      // The marks must run from high to low, since zone n lies between mark n-1 and mark n.
      const float marks[6] = {500, 300, 100, -100, -300, -500};
      for (int i = 0; i < 6; ++i) {
        auto* m = world.CreateGameObject("Mark", bar)->AddComponent<ui::RectTransform>();
        m->anchoredPosition = {marks[i], 0};
        scale->_positions[static_cast<size_t>(i)] = m;
      }
      arrow = world.CreateGameObject("Arrow", bar)->AddComponent<ui::RectTransform>();
      scale->_arrow = arrow;
    });
  }
  engine::World world;
  game::RewardMultiplierScale* scale = nullptr;
  ui::RectTransform* arrow = nullptr;
};

// A position exactly on an inner mark belongs to the higher zone: 301 is zone 1, 300 is zone 2.
// The last mark still counts as zone 5, and only positions below it give 0.
TEST_F(ZoneTest, StrictComparisonsAgainstTheMarks) {
  struct Case {
    float x;
    int zone;
  } cases[] = {{500, 1}, {301, 1}, {300, 2}, {150, 2}, {100, 3}, {0, 3}, {-100, 4}, {-299, 4},
               {-300, 5}, {-500, 5}, {-501, 0}, {620, 1}};
  for (const Case& c : cases) EXPECT_EQ(scale->ZoneAt(c.x), c.zone) << c.x;
}

TEST_F(ZoneTest, ArrowTravelsBetweenTheEndMarksAndStopsWhenPressed) {
  // Enabled: on mark 0, then one second per leg in real time, whatever the time scale.
  EXPECT_FLOAT_EQ(arrow->anchoredPosition.x, 500);
  world.time().timeScale = 0;
  for (int i = 0; i < 25; ++i) world.Step(0.02f);  // half a leg
  // A leg covers 1000 units in 50 steps, about 20 a step, so 25 allows for one step more or less.
  // That range lies well inside zone 3, which the press must return.
  EXPECT_NEAR(arrow->anchoredPosition.x, 0, 25);
  const int zone = scale->MultiplyBtnPressed();
  EXPECT_EQ(zone, 3);
  const float stoppedAt = arrow->anchoredPosition.x;
  for (int i = 0; i < 25; ++i) world.Step(0.02f);
  EXPECT_FLOAT_EQ(arrow->anchoredPosition.x, stoppedAt);
  // Never outside the end marks over a few legs.
  scale->gameObject().SetActive(false);
  scale->gameObject().SetActive(true);
  // 200 steps make 4 s, or four legs, so the arrow turns at both ends. Running past the last mark
  // would read as zone 0.
  for (int i = 0; i < 200; ++i) {
    world.Step(0.02f);
    EXPECT_GE(scale->ZoneAt(arrow->anchoredPosition.x), 1);
  }
}

// The fraction becomes a whole percentage, and the factor shows decimals only when it has them: 2
// gives X2, 1.5 gives X1.5.
TEST(OutcomeNumbersTest, CompletionTextAndMultiplyLabel) {
  EXPECT_EQ(game::ReviveMenu::CompletionText(0.75f), "75% COMPLETED");
  EXPECT_EQ(game::ReviveMenu::CompletionText(0), "0% COMPLETED");
  EXPECT_EQ(game::ReviveMenu::CompletionText(1), "100% COMPLETED");
  EXPECT_EQ(game::RewardMultiplier::MultiplyLabel(2), "REWARD X2");
  EXPECT_EQ(game::RewardMultiplier::MultiplyLabel(1.5f), "REWARD X1.5");
}

}  // namespace
