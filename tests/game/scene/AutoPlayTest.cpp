// The automatic player: its choice of rock, and whole headless runs of the gameplay
// scene started by the play button and played through the real touch input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/progression/Costs.h"
#include "game/scene/AutoPlayer.h"
#include "game/scene/AutoStart.h"
#include "game/scene/UpgradeChoiceCases.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

using Rock = AutoPlayer::Rock;
using Field = AutoPlayer::Field;

Rock Sliding(engine::Vec2 at, engine::Vec2 velocity, int health = 5) {
  Rock r;
  r.position = at;
  r.velocity = velocity;
  r.health = health;
  return r;
}

Rock Falling(engine::Vec2 at, engine::Vec2 velocity) {
  Rock r = Sliding(at, velocity);
  r.gravity = 4.9f;
  r.damping = 0.9f;
  r.jumpForce = 7.0f;
  return r;
}

float Drive(const std::vector<Rock>& rocks, int target, float aimX, float tankX = 0) {
  Field field;
  field.tankX = tankX;
  std::vector<AutoPlayer::Path> paths;
  AutoPlayer::Trajectories(rocks, field, paths);
  return AutoPlayer::ChooseTargetX(rocks, paths, field, target, aimX);
}

TEST(AutoPlayerDrive, AimsWhereBulletsMeetTheRockAndRunsFromLandingOnes) {
  // A rock sliding in at 2 units a second, 4.3 units above the muzzle: a bullet at 14
  // units a second (after the tenth of a second the tank needs) meets it 0.4 s on.
  EXPECT_NEAR(Drive({Sliding({0, 2}, {2, 0})}, 0, 0), 0.8f, 1e-3f) << "led by its sideways speed";
  EXPECT_FLOAT_EQ(Drive({}, -1, 1.0f), 1.0f) << "no rocks: the aim point";
  EXPECT_FLOAT_EQ(Drive({}, -1, 5.0f), 2.8f - 0.4f) << "kept inside the walls";
  // A rock a moment from landing on the tank: whatever the aim, the tank gets clear.
  const float away = Drive({Falling({0.1f, -2.0f}, {0, -3})}, -1, 0.1f);
  EXPECT_GT(std::fabs(away - 0.1f), 0.36f * 0.92f + 0.5f) << "clear of the landing rock";
  // The same rock high above is no threat yet: stay under it and shoot.
  EXPECT_NEAR(Drive({Falling({0.1f, 2.0f}, {0, 0})}, 0, 0), 0.1f, 1e-3f) << "a high rock is shot, not run from";
}

TEST(AutoPlayerDrive, PicksTheRockItFinishesSoonest) {
  Field field;
  std::vector<AutoPlayer::Path> paths;
  const auto pick = [&](const std::vector<Rock>& rocks, int previous) {
    AutoPlayer::Trajectories(rocks, field, paths);
    return AutoPlayer::ChooseTarget(rocks, paths, field, previous);
  };
  EXPECT_EQ(pick({Sliding({-1, 2}, {}, 30), Sliding({1, 2}, {}, 3)}, -1), 1) << "the weaker rock first";
  EXPECT_EQ(pick({Sliding({0.5f, 2}, {}, 10), Sliding({-0.5f, 2}, {}, 11)}, 1), 1) << "keeps the rock it works on";
  EXPECT_EQ(pick({Sliding({0.5f, 2}, {}, 3), Sliding({-0.5f, 2}, {}, 30)}, 1), 0) << "unless another is far cheaper";
  Rock bomb = Falling({0, 1}, {});
  bomb.shootable = false;
  EXPECT_EQ(pick({bomb}, -1), -1) << "a bomb is dodged, never aimed at";
}

TEST(AutoPlayerDrive, PathsBounceOnTheGroundAndSpreadAfterwards) {
  Field field;
  std::vector<AutoPlayer::Path> paths;
  AutoPlayer::Trajectories({Falling({0, -2.6f}, {1, -3})}, field, paths);
  ASSERT_EQ(paths.size(), 1u);
  const AutoPlayer::Path& path = paths[0];
  float lowest = path.at[0].y;
  for (const engine::Vec2& p : path.at) lowest = std::min(lowest, p.y);
  EXPECT_GT(lowest, field.groundY - 0.2f) << "never sinks through the ground";
  EXPECT_GT(path.at.back().y, path.at[0].y) << "back up after the bounce";
  EXPECT_EQ(path.spread[0], 0.0f);
  EXPECT_GT(path.spread.back(), 0.0f) << "the bounce's random sideways speed widens the path";

  // A rock at the right wall is pushed back toward the centre, faster than it came.
  Rock atWall = Sliding({field.halfWidth - 0.4f, 0}, {1, 0});
  atWall.wallKick = 5.0f;
  AutoPlayer::Trajectories({atWall}, field, paths);
  const AutoPlayer::Path& back = paths[0];
  EXPECT_LT(back.at.back().x, atWall.position.x - 1.0f) << "pushed back inward";
  EXPECT_GT(back.spread.back(), 0.0f);
}

// Only the steps soon enough to run from and low enough to reach the tank count as a
// rock's landing window; a rock far above, or landing later, has none.
TEST(AutoPlayerDrive, LandingWindowsHoldTheStepsLowOverTheTankSoon) {
  Field field;
  std::vector<AutoPlayer::Path> paths;
  struct Case {
    const char* what;
    Rock rock;
    bool lands;
  };
  const Case cases[] = {
      {"falling onto the tank", Falling({0.1f, -2.0f}, {0, -3}), true},
      {"resting high above", Sliding({0, 2}, {}), false},
      {"falling from high, landing after the horizon", Falling({0, 4}, {0, 0}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AutoPlayer::Trajectories({c.rock}, field, paths);
    const AutoPlayer::Path& path = paths[0];
    EXPECT_EQ(path.landingCount > 0, c.lands);
    for (size_t n = 0; n < path.landingCount; ++n) {
      const size_t k = path.landing[n];
      EXPECT_GE(k, 1u) << "the present moment is no choice";
      EXPECT_LE(static_cast<float>(k) * AutoPlayer::kStep, 0.6f + 1e-4f);
      EXPECT_LE(path.at[k].y - c.rock.radius * 0.92f, field.tankTop + 0.15f + 1e-4f);
    }
  }
}

struct RunResult {
  bool started = false;
  int score = 0;
  int level = 0;
  int stars = 0;
  int health = 0;
  bool operator==(const RunResult&) const = default;
};

// `storeSetup` runs on the fresh store as the scene is built, before the bot starts.
RunResult PlayHeadless(uint64_t seed, float seconds, bool human = false, const std::function<void()>& storeSetup = {}) {
  SceneWorld scene(seed, [human, seed, &storeSetup](engine::World&, engine::GameObject& root) {
    if (storeSetup) storeSetup();
    root.AddComponent<AutoStart>();
    AutoPlayer* player = root.AddComponent<AutoPlayer>();
    if (human) player->PlayAsHuman(static_cast<uint32_t>(seed));
  });
  scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
  scene.StepSeconds(seconds);
  RunResult r;
  if (GameManager* gm = GameManager::Instance) {
    r.started = gm->_gameStarted;
    r.score = gm->currentLevelScore;
    r.level = gm->_currentLevel;
    r.health = gm->_cannonHealth;
  }
  r.stars = GameData::Stars();
  return r;
}

// The bot's stars stay where its kills put them.
void SwitchBuyingOff() { GameData::SetInt(AutoPlayer::kBuySwitch, 0); }

// The bot holds a finger in the touch area, so the tank drives under the rocks and the
// gun fires: rocks die, pay stars and score. After the first level it is home for a few
// seconds (the day's reward, a battleground) and back in play by 30 s.
TEST(AutoPlayRun, StartsFromThePlayButtonAndKillsRocks) {
  const RunResult r = PlayHeadless(1, 30, false, SwitchBuyingOff);
  EXPECT_TRUE(r.started);
  EXPECT_GT(r.score, 0);
  EXPECT_GT(r.stars, 500);  // the starting balance
}

TEST(AutoPlayRun, SameSeedPlaysTheSameRun) {
  const RunResult a = PlayHeadless(3, 15);
  const RunResult b = PlayHeadless(3, 15);
  EXPECT_GT(a.score, 0);
  EXPECT_EQ(a, b);
}

// A test ad stays up until its close button is pressed (here it would play a minute):
// the bot presses it as a player would, so its runs go on with ads on.
TEST(AutoPlayRun, ClosesATestAdThatCoversThePlay) {
  SceneWorld scene(1, [](engine::World&, engine::GameObject& root) {
    root.AddComponent<AutoStart>();
    root.AddComponent<AutoPlayer>();
  });
  SimulatedAdNetwork::settings.showSeconds = 60;
  scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
  AdsManager& ads = *AdsManager::Instance();
  ads.InitializeAdNetworkHandler();
  scene.StepSeconds(3);
  ASSERT_TRUE(GameManager::Instance->_gameStarted);
  ads.ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
  scene.StepSeconds(0.1f);
  ASSERT_NE(SimulatedAdNetwork::OnScreen(), nullptr);
  EXPECT_TRUE(ads.isAdShowing);
  scene.StepSeconds(AutoPlayer::kPressInterval + 0.2f);
  EXPECT_EQ(SimulatedAdNetwork::OnScreen(), nullptr);
  EXPECT_FALSE(ads.isAdShowing);
  const int score = GameManager::Instance->currentLevelScore;
  scene.StepSeconds(5);
  EXPECT_GT(GameManager::Instance->currentLevelScore, score) << "play goes on";
}

// The human profile plays through the same finger: slower and rougher, but it fires and
// kills; its own draws replay for a seed and differ between seeds.
TEST(AutoPlayRun, TheHumanProfileKillsRocksAndReplaysItsSeed) {
  // Inside the first level (it lasts about 14 s), so the run is still on.
  const RunResult a = PlayHeadless(3, 9, true);
  EXPECT_TRUE(a.started);
  EXPECT_GT(a.score, 0);
  EXPECT_EQ(a, PlayHeadless(3, 9, true));
  EXPECT_NE(a, PlayHeadless(3, 9)) << "the expert plays another run on the same seed";
}

// Between levels the bot buys the cheapest upgrade its stars pay for; equal prices go
// to damage first and power missiles last.
TEST(AutoPlayerShopping, ChoosesTheCheapestAffordableUpgrade) {
  testing_support::FreshGame fresh;
  const UpgradeChoiceCase cases[] = {
      {{150, 150, 150, 150, 150, 150}, 150, UpgradeType::BULLETDAMAGE},
      {{150, 150, 150, 150, 150, 172}, 200, UpgradeType::BULLET},
      {{172, 150, 150, 150, 150, 172}, 200, UpgradeType::HEALTH},
      {{172, 172, 150, 150, 150, 172}, 200, UpgradeType::SHIELDTIME},
      {{172, 172, 172, 150, 172, 172}, 160, UpgradeType::BULLETTIME},
      {{300, 200, 900, 900, 900, 250}, 260, UpgradeType::HEALTH},
      {{150, 150, 150, 150, 150, 150}, 149, std::nullopt},
  };
  ExpectUpgradeChoices(cases, AutoPlayer::CheapestUpgrade);
}

// A player spends the stars of a cleared level on upgrades, so the bot does too unless
// the store's switch is off; the first level is cleared well within 30 s, so both runs
// earned the same.
TEST(AutoPlayerShopping, SpendsStarsOnUpgradesBetweenLevelsUnlessSwitchedOff) {
  const RunResult buying = PlayHeadless(1, 30);
  const RunResult saving = PlayHeadless(1, 30, false, SwitchBuyingOff);
  ASSERT_GE(buying.level, 2) << "a level was cleared";
  ASSERT_GE(saving.level, 2);
  EXPECT_GT(saving.stars, 500) << "the starting balance and the level's pay, unspent";
  EXPECT_LT(buying.stars, 500) << "spent on upgrades";
}

}  // namespace
}  // namespace game::test
