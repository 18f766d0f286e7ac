// Rocks and the spawner in a headless scene stepped at fixed times: release order and
// waits, splitting and kill counting, one death per rock, freeze protection, the
// number text, the boss-stage helicopter and its drops, and band selection.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/meteors/BombDataFromJson.h"
#include "game/meteors/Game.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"
#include "render/TextRenderer.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/meteors/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MeteorScene : public testing::Test {
 protected:
  void SetUp() override {
    engine::Random::InitState(11);
    RcPrefData::SetGoToHomeAfterLevelComplete(false);
    RcPrefData::SetEnableStunnEffect(false);
    RcPrefData::SetShowNewBoss(false);
    GameData::SetIsBossLevelActive(false);
    RegisterMeteorTemplates(world);
    world.RegisterTemplate("EnemyHelicopter", [](engine::GameObject& root) { root.AddComponent<EnemyHelicopterScript>(); });
    engine::GameObject* session = world.CreateGameObject("GameManager");
    gm = session->AddComponent<GameManager>();
    world.Step(kStep);
    ASSERT_EQ(GameManager::Instance, gm);
    gm->_bombDataFromJson = std::make_unique<BombDataFromJson>(BombDataFromJson::Parse(Fixture("worked_example.json")));
    gm->currentLevelDataIndex = 0;
    gm->_PlayerIsLiving = true;
    gm->_cannonHealth = 3;
    spawner = MeteorSpawner::Instance;
    ASSERT_NE(spawner, nullptr);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Step(kStep);
  }

  std::vector<Meteor*> Active() const {
    std::vector<Meteor*> out;
    for (const auto& r : gm->ActiveMeteors)
      if (Meteor* m = r.get(); m && !m->HasDied()) out.push_back(m);
    return out;
  }

  // Kills every rock on screen each frame until none is left (or time runs out).
  int KillEverything(float limit) {
    int frames = 0;
    for (float t = 0; t < limit; t += kStep, ++frames) {
      const auto rocks = Active();
      if (rocks.empty() && !spawner->meteorSpawnerActive) break;
      for (Meteor* m : rocks) m->TakeDamage(m->health);
      world.Step(kStep);
    }
    return frames;
  }

  engine::World world;
  physics::PhysicsWorld2D physics{world};
  GameManager* gm = nullptr;
  MeteorSpawner* spawner = nullptr;
};

TEST_F(MeteorScene, ReleaseFollowsTheBatchOrderAndWaitsOnThePreviousCategory) {
  gm->_currentLevel = 5;  // 3 Small, 2 Medium, 2 Large; Large waits 2 s, others 0.5 s
  spawner->StartSpawningMeteor(true);
  EXPECT_EQ(gm->BombForLevel, 15);
  ASSERT_EQ(spawner->ToBeSpawnedMets.size(), 7u);
  std::vector<engine::Ref<Meteor>> order = spawner->ToBeSpawnedMets;
  std::vector<double> releasedAt(order.size(), -1);
  std::vector<float> enteredAtX(order.size(), 0);
  for (int frame = 0; frame < 1000 && spawner->meteorSpawnerActive; ++frame) {
    world.Step(kStep);
    for (size_t i = 0; i < order.size(); ++i)
      if (releasedAt[i] < 0 && order[i] && order[i]->gameObject().activeSelf()) {
        releasedAt[i] = engine::Time::time();
        enteredAtX[i] = order[i]->transform().position().x;
      }
  }
  BombName previous = BombName::Small;
  double last = releasedAt[0] - 0.5;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(releasedAt[i], 0);
    const double expected = previous == BombName::Large ? 2.0 : 0.5;
    EXPECT_NEAR(releasedAt[i] - last, expected, kStep * 1.5);
    last = releasedAt[i];
    previous = order[i]->GetBombCategory();
    // Entered at the screen's edge on the side it moves away from.
    EXPECT_FLOAT_EQ(enteredAtX[i], order[i]->direction > 0 ? -Game::screenWidth : Game::screenWidth);
  }
  EXPECT_TRUE(spawner->ToBeSpawnedMets.empty());
}

TEST_F(MeteorScene, WithGoHomeAfterLevelCompleteTheFirstTouchStartsTheRelease) {
  RcPrefData::SetGoToHomeAfterLevelComplete(true);
  spawner->StartSpawningMeteor(true);
  Run(3);
  EXPECT_TRUE(Active().empty());
  EXPECT_FALSE(spawner->meteorSpawnerActive);
  spawner->SpawnBombFromCluster();
  Run(0.6f);
  EXPECT_EQ(Active().size(), 1u);
}

TEST_F(MeteorScene, SplitsAreCountedIntoTheKillTarget) {
  struct Case {
    std::array<float, 4> shares;
    int kills;
  };
  // One rock of each category: 1, 3, 3 and 7 deaths.
  const Case cases[] = {{{0.25f, 0, 0, 0}, 1}, {{0, 0.25f, 0, 0}, 3}, {{0, 0, 0.25f, 0}, 3}, {{0, 0, 0, 0.25f}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    for (size_t i = 0; i < 4; ++i) gm->_bombDataFromJson->bombDataLevels[0].bombs[i].bombPercent = c.shares[i];
    gm->_currentLevel = 1;  // a = 4, one rock
    spawner->StartSpawningMeteor(true);
    ASSERT_EQ(gm->BombForLevel, c.kills);
    KillEverything(30);
    EXPECT_EQ(gm->BombDestroyed, c.kills);
    EXPECT_TRUE(Active().empty());
  }
}

TEST_F(MeteorScene, ChildrenGetHalfTheParentsHitPointsRoundedUp) {
  Meteor* parent = spawner->GetSelectedMeteor(BombName::ExtraLarge);
  parent->isResultOfFission = true;
  parent->health = 7;
  parent->SetHealth();
  world.Step(kStep);
  parent->TakeDamage(100);
  world.Step(kStep);
  const auto children = Active();
  ASSERT_EQ(children.size(), 2u);
  for (Meteor* child : children) {
    EXPECT_EQ(child->GetBombCategory(), BombName::Large);
    EXPECT_EQ(child->health, 4);
    EXPECT_TRUE(child->isResultOfFission);
    EXPECT_TRUE(child->_isFeasibleMeteor);  // a Large from an ExtraLarge splits once more
  }
  // The two children leave to opposite sides.
  EXPECT_LT(children[0]->rb->velocity().x * children[1]->rb->velocity().x, 0);
}

TEST_F(MeteorScene, ARockDiesOnceUnderSeveralLethalContactsInOneStep) {
  gm->BombForLevel = 10;
  gm->BombDestroyed = 0;
  Meteor* rock = spawner->GetSelectedMeteor(BombName::Medium);
  rock->isResultOfFission = true;
  rock->health = 5;
  rock->SetHealth();
  world.Step(kStep);
  const int starsBefore = GameData::Stars();
  const int scoreBefore = gm->currentLevelScore;
  engine::GameObject* bullet = world.CreateGameObject("bullet");
  bullet->SetTag("sideMissile");
  rock->OnTriggerEnter2D(*bullet);
  rock->TakeDamage(50);
  rock->Die(false);
  world.Step(kStep);
  EXPECT_EQ(gm->BombDestroyed, 1);
  EXPECT_EQ(Active().size(), 2u);  // split once
  const int paid = GameData::Stars() - starsBefore;
  EXPECT_GE(paid, 5);
  EXPECT_LE(paid, 9);
  EXPECT_EQ(gm->currentLevelScore - scoreBefore, 5);  // only the hit points it had
}

TEST_F(MeteorScene, TheTankLosesHealthOnlyWithoutFreezeOrShieldAndNotToTheLastRock) {
  engine::GameObject* tank = world.CreateGameObject("tank");
  tank->SetTag("cannon");
  struct Case {
    bool freeze, shield, lastRock;
    int healthLost;
    bool rockDies;
  };
  const Case cases[] = {
      {false, false, false, 1, true},
      {true, false, false, 0, true},
      {false, true, false, 0, false},
      {false, false, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.freeze << c.shield << c.lastRock);
    gm->_cannonHealth = 3;
    gm->BombForLevel = 10;
    gm->BombDestroyed = c.lastRock ? 9 : 0;
    engine::Ref<Meteor> rock = spawner->GetSelectedMeteor(BombName::Small);
    rock->health = 3;
    rock->SetHealth();
    world.Step(kStep);
    // Set after the step: the session ends a powerup that was never granted time.
    gm->freezePowerup = c.freeze;
    gm->ShieldPowerup = c.shield;
    rock->OnTriggerEnter2D(*tank);
    EXPECT_EQ(3 - gm->_cannonHealth, c.healthLost);
    EXPECT_EQ(rock->HasDied(), c.rockDies);
    gm->freezePowerup = gm->ShieldPowerup = false;
    world.Step(kStep);
    EXPECT_EQ(static_cast<bool>(rock), !c.rockDies);
    if (rock) world.Destroy(&rock->gameObject());
    world.Step(kStep);
  }
}

TEST_F(MeteorScene, TheNumberShowsTheCompactHitPoints) {
  Meteor* rock = spawner->GetSelectedMeteor(BombName::Large);
  rock->health = 12345;
  rock->SetHealth();
  ASSERT_NE(rock->textHealth.get(), nullptr);
  EXPECT_EQ(rock->textHealth->text, Utils::ConvertNumber(12345));
  rock->TakeDamage(2345);
  EXPECT_EQ(rock->textHealth->text, Utils::ConvertNumber(10000));
  rock->TakeDamage(9001);
  EXPECT_EQ(rock->textHealth->text, "999");
}

TEST_F(MeteorScene, TheHelicopterComesAfterTheShortenedDelayOncePerStage) {
  gm->_currentLevel = 40;  // max(6, 10 - 4)
  EventHandler::InvokeBossLevelStarted(true);
  ASSERT_TRUE(spawner->enemy);
  engine::GameObject* heli = spawner->enemy.get();
  EXPECT_FALSE(heli->activeSelf());
  Run(3);
  EventHandler::InvokeBossLevelStarted(true);  // a revive in the same stage
  Run(2.9f);
  EXPECT_FALSE(heli->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(heli->activeSelf());
  EXPECT_FLOAT_EQ(spawner->_spawnEnemyDelay, 6.0f);
  EventHandler::InvokeBossLevelStarted(false);
}

TEST_F(MeteorScene, BossDropsComeInTriosAndNeverCount) {
  gm->_bossLevelActive = true;
  engine::GameObject* heli = world.CreateGameObject("heli");
  heli->transform().SetPosition({1, 4});
  std::vector<BombName> dropped;
  for (int i = 0; i < 4; ++i) {
    spawner->SpawnBombFromHeli(heli->transform());
    EXPECT_EQ(gm->BombForLevel, 0);
    world.Step(kStep);
  }
  const auto rocks = Active();
  ASSERT_EQ(rocks.size(), 4u);
  int small = 0;
  for (size_t i = 0; i < 3; ++i) small += rocks[i]->GetBombCategory() == BombName::Small;
  EXPECT_EQ(small, 2);
  KillEverything(10);
  EXPECT_EQ(gm->BombDestroyed, 0);
}

// The band index only moves at level-ups, so a saved level played first after the
// scene starts uses the first band.
TEST_F(MeteorScene, BandSelectionLagsUntilTheFirstLevelUp) {
  gm->_currentLevel = 12;
  spawner->SpawnBombCluster(false);
  const int lagged = gm->BombForLevel;  // band 0: a = 0.5 * 11 + 4 = 9.5
  EXPECT_EQ(lagged, 5 + 3 * 3 + 3 * 2);
  gm->ChangeBombStatsOnLevelChange();
  EXPECT_EQ(gm->currentLevelDataIndex, 1);
  spawner->SpawnBombCluster(false);
  EXPECT_EQ(gm->BombForLevel, 9 + 3 * 6 + 3 * 4);  // band 1: a = 17
}

}  // namespace
}  // namespace game
