// The automatic player: its choice of rock, and whole headless runs of the gameplay
// scene started by the play button and played through the real touch input.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "game/scene/AutoPlayer.h"
#include "game/scene/AutoStart.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "SceneFixture.h"

namespace game::test {
namespace {

using Rock = AutoPlayer::Rock;

TEST(AutoPlayerTarget, FollowsTheMostUrgentRock) {
  struct Case {
    const char* what;
    std::vector<Rock> rocks;
    float tankX;
    float expected;
  };
  const float half = 2.8f;
  const std::vector<Case> cases{
      {"no rocks: stay", {}, 1.0f, 1.0f},
      {"the lowest rock", {{{-1, 2}, {}}, {{1, -1}, {}}}, 0.0f, 1.0f},
      {"a near rock beats a slightly lower one far away", {{{0.2f, 0.0f}, {}}, {{-2.0f, -0.2f}, {}}}, 0.0f, 0.2f},
      {"led by its sideways speed", {{{0, 0}, {2, 0}}}, 0.0f, 2 * AutoPlayer::kLead},
      {"kept inside the walls", {{{2.7f, 0}, {3, 0}}}, 0.0f, half - 0.4f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AutoPlayer::ChooseTargetX(c.rocks, c.tankX, half), c.expected) << c.what;
}

struct RunResult {
  bool started = false;
  int score = 0;
  int level = 0;
  int stars = 0;
  int health = 0;
  bool operator==(const RunResult&) const = default;
};

RunResult PlayHeadless(uint64_t seed, float seconds) {
  SceneWorld scene(seed, [](engine::World&, engine::GameObject& root) {
    root.AddComponent<AutoStart>();
    root.AddComponent<AutoPlayer>();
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

// The bot holds a finger in the touch area, so the tank drives under the rocks and the
// gun fires: rocks die, pay stars and score.
TEST(AutoPlayRun, StartsFromThePlayButtonAndKillsRocks) {
  const RunResult r = PlayHeadless(1, 25);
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

}  // namespace
}  // namespace game::test
