// The boss helicopter in a headless world stepped at fixed times: both flight styles,
// the volleys and the boss-bomb rule, one helicopter timer per stage, hits, and the
// defeat that ends the stage, sweeps the play area and starts the celebration.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/menus/BossWarning.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/powerups/PowerupTemplates.h"
#include "game/powerups/powerup.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankProperties.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld2D.h"
#include "support/FreshGame.h"
#include "ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

// Counts UpdateLevelScore raises while enabled.
class ScoreListener : public engine::Behaviour {
 public:
  int raised = 0;
  void OnEnable() override { EventHandler::UpdateLevelScore.Subscribe(this, &ScoreListener::Heard); }
  void OnDisable() override { EventHandler::UpdateLevelScore.Unsubscribe(this, &ScoreListener::Heard); }
  void Heard() { ++raised; }
};

class BossScene : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    engine::Random::InitState(21);
    RcPrefData::SetShowNewBoss(false);
    RcPrefData::SetGoToHomeAfterLevelComplete(false);
    RegisterMeteorTemplates(world);
    BossTemplates::RegisterTemplates(world);
    gm = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    world.Step(kStep);
    ASSERT_EQ(GameManager::Instance, gm);
    gm->_tankDataScriptable = TankDataScriptable::Shared();
    gm->_PlayerIsLiving = true;
    gm->_cannonHealth = 2;
    gm->_currentLevel = 5;
    const engine::Vec2 points[] = {{-1.6f, 3}, {0, 2.2f}, {1.6f, 3}};
    engine::Ref<engine::GameObject>* refs[] = {&gm->p1, &gm->p2, &gm->p3};
    for (int i = 0; i < 3; ++i) {
      *refs[i] = world.CreateGameObject("p");
      (*refs[i])->transform().SetPosition(points[i]);
    }
    spawner = MeteorSpawner::Instance;
    ASSERT_NE(spawner, nullptr);
    listener = world.CreateGameObject("listener")->AddComponent<ScoreListener>();
    bullet = world.CreateGameObject("bullet");
    bullet->SetTag("missile");
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Step(kStep);
  }
  // The boss stage begins as the HUD starts it.
  EnemyHelicopterScript* StartStage() {
    gm->_bossLevelActive = true;
    EventHandler::InvokeBossLevelStarted(true);
    engine::GameObject* heli = spawner->enemy.get();
    return heli ? heli->GetComponent<EnemyHelicopterScript>() : nullptr;
  }
  // Waits (at most `limit` s) until the helicopter is shown.
  bool WaitShown(EnemyHelicopterScript& h, float limit) {
    for (float t = 0; t < limit && !h.gameObject().activeSelf(); t += kStep) world.Step(kStep);
    return h.gameObject().activeSelf();
  }
  int DroppedRocks() const {
    int n = 0;
    for (const auto& r : gm->ActiveMeteors)
      if (const Meteor* m = r.get(); m && m->droppedFromHeli && !m->HasDied()) ++n;
    return n;
  }
  std::vector<powerup*> BossBombs() const {
    std::vector<powerup*> out;
    for (const auto& c : spawner->gameObject().children())
      if (c->CompareTag("BossBomb"))
        if (auto* p = c->GetComponent<powerup>()) out.push_back(p);
    return out;
  }
  int BulletDamage() const { return gm->GetTankProperties(gm->GetTankIndex())->BulletDamageMultiply; }

  engine::World world;
  physics::PhysicsWorld2D physics{world};
  GameManager* gm = nullptr;
  MeteorSpawner* spawner = nullptr;
  ScoreListener* listener = nullptr;
  engine::GameObject* bullet = nullptr;
};

TEST_F(BossScene, ACrossingLastsOneOverItsSpeedDropsItsTrioAndComesBackOncePerDelay) {
  EnemyHelicopterScript* heli = StartStage();
  ASSERT_NE(heli, nullptr);
  EXPECT_FALSE(heli->gameObject().activeSelf());
  EXPECT_EQ(gm->_currentEnemyHelicopterHealth, heli->GetHealth());
  EXPECT_FLOAT_EQ(gm->_currentBossHealthPercentage, 1.0f);
  EXPECT_FLOAT_EQ(heli->_pathLength, (Game::screenWidth + 2 * heli->_spawnerOffset) / 3);

  Run(9.4f);  // max(6, 10 - 0.5)
  EXPECT_FALSE(heli->gameObject().activeSelf());
  EventHandler::InvokeBossLevelStarted(true);  // a revive in the same stage: still one timer
  ASSERT_TRUE(WaitShown(*heli, 0.3f));
  const float edge = Game::screenWidth + heli->_spawnerOffset;
  // Direction -1 enters on the left facing 0 and flies right; +1 the other way.
  const float dir = heli->direction;
  EXPECT_NEAR(heli->transform().position().x, dir < 0 ? -edge : edge, 0.05f);
  EXPECT_FLOAT_EQ(heli->_localRotation, dir < 0 ? 0.0f : 180.0f);
  float prevX = heli->transform().position().x, flown = 0;
  while (heli->gameObject().activeSelf() && flown < 30) {
    world.Step(kStep);
    flown += kStep;
    const float x = heli->transform().position().x;
    EXPECT_TRUE(dir < 0 ? x >= prevX : x <= prevX);
    prevX = x;
  }
  // Hidden as soon as it is past the far edge, 0.5 short of the end of its track.
  EXPECT_NEAR(flown, 2 * edge / ((2 * edge + 0.5f) * heli->_speed), 2 * kStep);
  EXPECT_EQ(DroppedRocks(), 3);

  // Shown once per 9.5 s however often the stage was announced.
  int shows = 0;
  bool was = false;
  for (float t = 0; t < 19.0f; t += kStep) {
    world.Step(kStep);
    const bool now = heli && heli->gameObject().activeSelf();
    shows += now && !was;
    was = now;
  }
  EXPECT_EQ(shows, 2);
}

// The sky stays empty for several seconds after a boss stage starts: the warning fills
// that wait, pulsing, hides once the helicopter flies in, stays away for the rest of
// the stage (the helicopter comes and goes) and returns with the next stage.
TEST_F(BossScene, TheWarningShowsFromTheStageStartUntilTheHelicopterFirstFliesIn) {
  engine::GameObject* panel = world.CreateGameObject("BossWarningPanel");
  auto* warning = world.CreateGameObject("Warning")->AddComponent<BossWarning>();
  warning->_panel = panel;
  auto* group = panel->AddComponent<ui::CanvasGroup>();
  warning->_group = group;
  panel->SetActive(false);
  Run(0.5f);
  EXPECT_FALSE(panel->activeSelf()) << "no boss stage, no warning";

  EnemyHelicopterScript* heli = StartStage();
  ASSERT_NE(heli, nullptr);
  world.Step(kStep);
  EXPECT_TRUE(panel->activeSelf());
  float faintest = 1, brightest = 0;
  for (float t = 0; t < 1.0f; t += kStep) {
    world.Step(kStep);
    faintest = std::min(faintest, group->alpha);
    brightest = std::max(brightest, group->alpha);
  }
  EXPECT_LT(faintest, 0.7f) << "it pulses";
  EXPECT_GT(brightest, 0.9f);

  ASSERT_TRUE(WaitShown(*heli, 10));
  world.Step(kStep);
  EXPECT_FALSE(panel->activeSelf()) << "the helicopter is here";
  for (float t = 0; t < 30 && heli->gameObject().activeSelf(); t += kStep) world.Step(kStep);
  ASSERT_FALSE(heli->gameObject().activeSelf());
  Run(1);
  EXPECT_FALSE(panel->activeSelf()) << "between crossings of the same stage";

  gm->_bossLevelActive = false;
  EventHandler::InvokeBossLevelStarted(false);
  world.Step(kStep);
  EXPECT_FALSE(panel->activeSelf()) << "the stage is over";
  StartStage();
  world.Step(kStep);
  EXPECT_TRUE(panel->activeSelf()) << "the next stage warns again";
}

TEST_F(BossScene, BossBombsFallOnlyFromLevelTenWithLessThanHalfTheHealthLeft) {
  struct Case {
    int level;
    bool belowHalf;
    bool bossBomb;
  };
  const Case cases[] = {{5, true, false}, {9, true, false}, {10, false, false}, {10, true, true}, {40, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.belowHalf);
    gm->_currentLevel = c.level;
    EnemyHelicopterScript* heli = StartStage();
    ASSERT_NE(heli, nullptr);
    gm->_currentEnemyHelicopterHealth = c.belowHalf ? heli->GetHealth() / 2 - 1 : heli->GetHealth() / 2 + 1;
    heli->gameObject().SetActive(true);
    size_t bossBombs = 0;
    bool dropped = false, grown = false;
    while (heli->gameObject().activeSelf()) {
      world.Step(kStep);
      const std::vector<powerup*> now = BossBombs();
      bossBombs = std::max(bossBombs, now.size());
      if (now.empty()) continue;
      dropped = dropped || (heli->activeBomb.get() == now[0] && now[0]->DropedBomb && now[0]->_powerupType == PowerupType::bomb);
      grown = grown || now[0]->transform().localScale().x == 0.8f;
    }
    EXPECT_EQ(DroppedRocks(), c.bossBomb ? 0 : 3);
    EXPECT_EQ(bossBombs, c.bossBomb ? 1u : 0u);
    EXPECT_EQ(dropped, c.bossBomb);
    EXPECT_EQ(grown, c.bossBomb);  // it grows to 0.8 over its first second
    const std::vector<powerup*> bombs = BossBombs();
    // End the stage and clear the play area for the next case.
    EventHandler::InvokeBossLevelStarted(false);
    world.Destroy(&heli->gameObject());
    for (const auto& r : gm->ActiveMeteors)
      if (Meteor* m = r.get()) world.Destroy(&m->gameObject());
    for (powerup* b : bombs) world.Destroy(&b->gameObject());
    world.Step(kStep);
  }
}

TEST_F(BossScene, RoamingStaysOnScreenMovesBetweenDifferentPointsAndDropsAtAnInterval) {
  RcPrefData::SetShowNewBoss(true);
  EnemyHelicopterScript* heli = StartStage();
  ASSERT_NE(heli, nullptr);
  EXPECT_TRUE(heli->gameObject().activeSelf());
  int destination = heli->currentDestinationIndex, changes = 0;
  for (float t = 0; t < 40; t += kStep) {
    world.Step(kStep);
    ASSERT_TRUE(heli->gameObject().activeSelf());
    if (heli->currentDestinationIndex != destination) {
      ++changes;
      const engine::Vec2 at = heli->transform().position();
      EXPECT_LT(engine::Vec2::Distance(at, gm->p1->transform().position()) * engine::Vec2::Distance(at, gm->p2->transform().position()) *
                    engine::Vec2::Distance(at, gm->p3->transform().position()),
                0.1f * 4 * 4);  // it had reached one of the points
      destination = heli->currentDestinationIndex;
    }
    const float tilt = heli->_model->transform().localRotation();
    EXPECT_TRUE(tilt == 4.0f || tilt == -4.0f);
  }
  EXPECT_GE(changes, 3);
  EXPECT_FLOAT_EQ(heli->_spawnEnemyDelay, 9.5f);
  EXPECT_GE(DroppedRocks() + static_cast<int>(gm->BombDestroyed), 3);
}

// A bullet takes the tank's own multiplier off the boss, whatever the damage upgrade.
TEST_F(BossScene, TheDamageUpgradeDoesNotApplyToTheBoss) {
  for (const int damageLevel : {1, 3, 7}) {
    SCOPED_TRACE(damageLevel);
    GameData::SetBulletDamageLevel(damageLevel);
    EnemyHelicopterScript* heli = StartStage();
    ASSERT_NE(heli, nullptr);
    const int full = heli->GetHealth();
    heli->OnTriggerEnter2D(*bullet);
    EXPECT_EQ(gm->_currentEnemyHelicopterHealth, full - BulletDamage());
    EventHandler::InvokeBossLevelStarted(false);
    world.Destroy(&heli->gameObject());
    world.Step(kStep);
  }
}

TEST_F(BossScene, HitsCountOnlyDuringTheStageWhileAliveAndTheLastOneEndsTheStage) {
  EnemyHelicopterScript* heli = StartStage();
  ASSERT_NE(heli, nullptr);
  ASSERT_TRUE(WaitShown(*heli, 10));
  const int full = heli->GetHealth();
  const int damage = BulletDamage();
  const int score = gm->currentLevelScore;

  gm->_bossLevelActive = false;
  heli->OnTriggerEnter2D(*bullet);
  gm->_bossLevelActive = true;
  gm->_PlayerIsLiving = false;
  heli->OnTriggerEnter2D(*bullet);
  gm->_PlayerIsLiving = true;
  EXPECT_EQ(gm->_currentEnemyHelicopterHealth, full);

  heli->OnTriggerEnter2D(*bullet);
  EXPECT_EQ(gm->_currentEnemyHelicopterHealth, full - damage);
  EXPECT_FLOAT_EQ(gm->_currentBossHealthPercentage, static_cast<float>(full - damage) / static_cast<float>(full));
  EXPECT_EQ(gm->currentLevelScore, score + 1);
  EXPECT_EQ(listener->raised, 1);

  // Something to sweep: a pickup, a falling boss bomb and a rock on screen.
  engine::Ref<engine::GameObject> pickup = world.Instantiate(PowerupTemplates::kPickup, &spawner->gameObject());
  engine::GameObject* bombObj = world.Instantiate(BossTemplates::kBomb, &spawner->gameObject());
  heli->activeBomb = bombObj->GetComponent<powerup>();
  engine::Ref<engine::GameObject> bomb = bombObj;
  engine::Ref<Meteor> rock = spawner->GetSelectedMeteor(BombName::Small);
  world.Step(kStep);
  const int health = gm->_cannonHealth;

  gm->_currentEnemyHelicopterHealth = 1;
  engine::Ref<EnemyHelicopterScript> ref(heli);
  heli->OnTriggerEnter2D(*bullet);
  heli->OnTriggerEnter2D(*bullet);  // a second bullet in the same step counts for nothing
  EXPECT_EQ(gm->_currentEnemyHelicopterHealth, 0);
  EXPECT_FLOAT_EQ(gm->_currentBossHealthPercentage, 0.0f);
  EXPECT_EQ(gm->currentLevelScore, score + 1);  // the killing hit scores nothing
  EXPECT_EQ(listener->raised, 1);
  EXPECT_TRUE(gm->bossJustDefeated);
  EXPECT_FALSE(gm->_bossLevelActive);
  EXPECT_FALSE(spawner->_enemyLevelActive);  // BossLevelStarted(false) reached the spawner
  EXPECT_TRUE(gm->_bossDefeatedSequenceRunning);
  EXPECT_FALSE(heli->_collider->enabled());
  world.Step(kStep);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pickup);
  EXPECT_FALSE(bomb);
  EXPECT_FALSE(rock);
  EXPECT_EQ(gm->_cannonHealth, health);  // the defused bomb hurt nobody
}

}  // namespace
}  // namespace game
