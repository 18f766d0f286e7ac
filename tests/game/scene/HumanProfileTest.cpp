// The human bot profile: what it sees, how late and how roughly its hand follows, and
// the casual player's choices between levels and on the revive screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "game/scene/HumanProfile.h"
#include "game/scene/UpgradeChoiceCases.h"
#include "support/FreshGame.h"

namespace game::test {
namespace {

using Rock = AutoPlayer::Rock;
constexpr float kFrame = 1.0f / 60.0f;

TEST(HumanProfileSight, RocksKeepTheirCurrentMotionAndAreSeenOffByTheBlur) {
  Rock falling;
  falling.position = {1.0f, 2.0f};
  falling.velocity = {0.5f, -1.0f};
  falling.gravity = 4.9f;
  falling.damping = 0.9f;
  falling.jumpForce = 7.0f;
  falling.wallKick = 3.0f;
  falling.health = 9;
  const std::vector<Rock> seen = HumanProfile::AsSeen({falling}, {{0.1f, -0.2f}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0].position.x, 1.1f);
  EXPECT_FLOAT_EQ(seen[0].position.y, 1.8f);
  EXPECT_EQ(seen[0].health, 9);
  std::vector<AutoPlayer::Path> paths;
  AutoPlayer::Trajectories(seen, AutoPlayer::Field{}, paths);
  // No fall, damping or bounce foreseen: the path is a straight line at its velocity.
  for (int k : {1, 5, 12, 20}) {
    const engine::Vec2 at = paths[0].at[static_cast<size_t>(k)];
    const float t = static_cast<float>(k) * AutoPlayer::kStep;
    EXPECT_NEAR(at.x, 1.1f + 0.5f * t, 1e-4f) << k;
    EXPECT_NEAR(at.y, 1.8f - 1.0f * t, 1e-4f) << k;
  }
}

// A rock a moment from landing on the tank: the hand holds still for at least the
// shortest reaction time, then sweeps clear at no more than a finger's speed.
TEST(HumanProfileHand, ReactsLateAndSweepsAtAFingersSpeed) {
  Rock rock;
  rock.position = {0.0f, -1.8f};
  rock.velocity = {0.0f, -6.0f};
  const AutoPlayer::Field field;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    HumanProfile human(seed);
    std::optional<float> last;
    float farthest = 0;
    for (int f = 1; f <= 42; ++f) {
      const float t = static_cast<float>(f) * kFrame;
      const std::optional<float> x = human.Hand(kFrame, {rock}, {&rock}, field, std::nullopt);
      if (!x) continue;  // a lift: the finger is off the glass
      if (t < HumanProfile::kReactionMin) {
        EXPECT_FLOAT_EQ(*x, field.tankX) << "moved before it could react, at " << t;
      }
      if (last) {
        EXPECT_LE(std::fabs(*x - *last), HumanProfile::kFingerSpeed * kFrame + 1e-4f);
      }
      last = x;
      farthest = std::max(farthest, std::fabs(*x - field.tankX));
    }
    EXPECT_GT(farthest, rock.radius * 0.92f + field.tankHalfWidth) << "never got clear of the rock";
  }
}

TEST(HumanProfileHand, LiftsNowAndThenForAMomentAndReplaysItsSeed) {
  const AutoPlayer::Field field;
  HumanProfile human(7), again(7), other(8);
  int lifts = 0, framesUp = 0, run = 0, differs = 0;
  const int frames = 60 * 600;
  for (int f = 0; f < frames; ++f) {
    const std::optional<float> x = human.Hand(kFrame, {}, {}, field, std::nullopt);
    EXPECT_EQ(x, again.Hand(kFrame, {}, {}, field, std::nullopt)) << "frame " << f;
    if (x != other.Hand(kFrame, {}, {}, field, std::nullopt)) ++differs;
    if (!x) {
      ++framesUp;
      ++run;
      continue;
    }
    if (run > 0) {
      ++lifts;
      const float length = static_cast<float>(run) * kFrame;
      EXPECT_GE(length, HumanProfile::kLiftShortest - kFrame);
      EXPECT_LE(length, HumanProfile::kLiftLongest + kFrame);
    }
    run = 0;
  }
  // About one lift every 20 s over ten minutes.
  EXPECT_GE(lifts, 15);
  EXPECT_LE(lifts, 50);
  EXPECT_LT(framesUp, frames / 10) << "mostly the finger is on the glass";
  EXPECT_GT(differs, 0) << "another seed lifts at other times";
}

TEST(HumanProfileChoices, RevivesFreeOnceAnAttemptThenGivesUp) {
  struct Case {
    bool newDesign, reviveDone;
    int revivesTaken;
    const char* button;
  };
  const Case cases[] = {
      {false, false, 0, "ReviveAdButton"},       {false, false, 1, "NoThanksButton"},
      {false, false, 3, "NoThanksButton"},       {true, false, 0, "ReviveVideoButton"},
      {true, false, 1, "GiveUpButton"},          {true, true, 0, "TapToContinueButton"},
      {true, true, 1, "TapToContinueButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(HumanProfile::ReviveChoice(c.newDesign, c.reviveDone, c.revivesTaken), c.button);
  }
}

// A casual player buys what makes the gun and the tank stronger, cheapest first, and
// leaves the powerup durations alone even when they are cheaper.
TEST(HumanProfileChoices, BuysTheCheapestUsefulUpgrade) {
  testing_support::FreshGame fresh;
  const UpgradeChoiceCase cases[] = {
      {{150, 150, 150, 150, 150, 150}, 150, UpgradeType::BULLETDAMAGE},
      {{150, 150, 150, 150, 150, 172}, 200, UpgradeType::BULLET},
      {{172, 150, 150, 150, 150, 172}, 200, UpgradeType::HEALTH},
      {{172, 172, 10, 10, 10, 172}, 171, std::nullopt},
      {{300, 200, 10, 10, 10, 250}, 260, UpgradeType::HEALTH},
      {{300, 400, 10, 10, 10, 250}, 320, UpgradeType::BULLETDAMAGE},
  };
  ExpectUpgradeChoices(cases, HumanProfile::CasualUpgrade);
}

}  // namespace
}  // namespace game::test
