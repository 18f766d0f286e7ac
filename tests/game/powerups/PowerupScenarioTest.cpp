// Pickups and the carrier in a headless world stepped at fixed times: catching and
// missing, the boss bomb's damage with and without a shield, the secondary tank, the
// carrier's timing, crossing, pause and its single drop per pass.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/BossTemplates.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/powerups/PowerupArt.h"
#include "game/powerups/PowerupSpawner.h"
#include "game/powerups/PowerupTemplates.h"
#include "game/powerups/powerup.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "physics/PhysicsWorld2D.h"
#include "render/SpriteRenderer.h"
#include "support/FreshGame.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

class PowerupScene : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    // The fixed seed makes random draws repeat from run to run, which the drop test needs because
    // it expects a set of kinds to turn up within forty passes.
    engine::Random::InitState(5);
    RegisterMeteorTemplates(world);
    BossTemplates::RegisterTemplates(world);
    gm = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    // The singletons are read only after this step, and a missing one aborts the set-up before any
    // test can follow a null pointer.
    world.Step(kStep);
    ASSERT_EQ(GameManager::Instance, gm);
    gm->_PlayerIsLiving = true;
    gm->_cannonHealth = 2;
    spawner = MeteorSpawner::Instance;
    ASSERT_NE(spawner, nullptr);
    tank = world.CreateGameObject("tank");
    tank->SetTag("cannon");
    second = world.CreateGameObject("second");
    second->SetTag("SecCannon");
  }
  void Run(float seconds) {
    // The small margin absorbs float rounding in the summed time. Run(0.1f) makes five steps, at
    // 0, 0.02, 0.04, 0.06 and 0.08; without it a sum just under 0.1 would add a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Step(kStep);
  }

  // Parents the new object to the meteor spawner and sets its kind by hand instead of drawing one.
  // The returned Ref turns false once the object is destroyed, which is how the tests see that a
  // pickup has left play.
  engine::Ref<powerup> Drop(const char* templ, PowerupType type) {
    engine::GameObject* go = world.Instantiate(templ, &spawner->gameObject());
    go->transform().SetPosition({0, 2});
    powerup* p = go->GetComponent<powerup>();
    p->SetPowerup(type);
    return engine::Ref<powerup>(p);
  }
  engine::Ref<powerup> BossBomb() { return Drop(BossTemplates::kBomb, PowerupType::bomb); }

  // Counts by tag because the spawner's object can have other children; a boss bomb is tagged
  // "BossBomb", so it is not counted.
  int PickupsUnderSpawner() const {
    int n = 0;
    for (const auto& c : spawner->gameObject().children())
      if (c->CompareTag("Powerup")) ++n;
    return n;
  }

  // Must stay declared before the physics world, which is built from a reference to it and has to
  // be destroyed first.
  engine::World world;
  physics::PhysicsWorld2D physics{world};
  GameManager* gm = nullptr;
  MeteorSpawner* spawner = nullptr;
  engine::GameObject* tank = nullptr;
  engine::GameObject* second = nullptr;
};

TEST_F(PowerupScene, ACaughtPickupAppliesItsKindShowsItsIconAndLeavesPlay) {
  struct Case {
    PowerupType type;
    // The GameManager flag this kind should raise, or null for health, which is judged by the
    // cannon's health instead.
    bool GameManager::*flag;
  };
  const Case cases[] = {{PowerupType::Shield, &GameManager::ShieldPowerup},
                        {PowerupType::powerMissiles, &GameManager::powerMissile},
                        {PowerupType::freeze, &GameManager::freezePowerup},
                        {PowerupType::health, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    gm->ResetPowerup();
    // Starting at 1 makes a double payment visible: one health pickup gives 2, a second would give
    // 3 and fail the check below.
    gm->_cannonHealth = 1;
    engine::Ref<powerup> p = Drop(PowerupTemplates::kPickup, c.type);
    world.Step(kStep);
    EXPECT_EQ(p->_sprite->sprite, PowerupArt::Get(PowerupArt::PickupName(c.type)));
    // Contacts are delivered by direct call, so the result does not depend on where the bodies lie
    // in the physics world.
    p->OnTriggerEnter2D(*tank);
    p->OnTriggerEnter2D(*tank);  // a second contact in the same step pays nothing more
    if (c.flag)
      EXPECT_TRUE(gm->*c.flag);
    else
      EXPECT_EQ(gm->_cannonHealth, 2);
    world.Step(kStep);
    EXPECT_FALSE(p);
  }
}

TEST_F(PowerupScene, AMissedPickupExpiresAfterSixSecondsOfPlayAndWaitsBehindAMidLevelScreen) {
  engine::Ref<powerup> p = Drop(PowerupTemplates::kPickup, PowerupType::Shield);
  engine::Ref<powerup> bomb = BossBomb();
  Run(2);
  gm->midLevelScreenOn = true;
  Run(3);
  // The bomb's 4 s ran on behind the screen: it has gone off and is gone 0.5 s later.
  EXPECT_FALSE(bomb);
  gm->midLevelScreenOn = false;
  // Play time so far is 2 s before the screen plus these 3.9 s, so 5.9 s, and the pickup is still
  // there although 8.9 s have been stepped. The next 0.2 s carry it past 6.
  Run(3.9f);
  ASSERT_TRUE(p);
  Run(0.2f);
  EXPECT_FALSE(p);
  EXPECT_EQ(gm->_cannonHealth, 2);  // a bomb that expires hurts nobody
}

TEST_F(PowerupScene, ABossBombCostsTwoWithoutAShieldAndBouncesOffAShield) {
  struct Case {
    bool shield;
    int health, healthAfter;
    bool bombStays, living;
  };
  const Case cases[] = {
      {false, 3, 1, false, true},
      {true, 3, 3, true, true},
      {false, 1, 0, false, false},  // the first point ends the run, the second does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shield << " " << c.health);
    // The last case ends the run and the second raises a shield, so each case restores the flags,
    // the living state and the health itself.
    gm->ResetPowerup();
    gm->_PlayerIsLiving = true;
    gm->_cannonHealth = c.health;
    if (c.shield) gm->ApplyPowerup(PowerupType::Shield);
    engine::Ref<powerup> bomb = BossBomb();
    world.Step(kStep);
    EXPECT_TRUE(bomb->gameObject().CompareTag("BossBomb"));
    bomb->OnTriggerEnter2D(*tank);
    EXPECT_EQ(gm->_cannonHealth, c.healthAfter);
    EXPECT_EQ(gm->_PlayerIsLiving, c.living);
    world.Step(kStep);
    EXPECT_EQ(static_cast<bool>(bomb), c.bombStays);
    // Only the shielded case leaves its bomb in play; it is removed here so that it cannot go off
    // during a later case.
    if (bomb) world.Destroy(&bomb->gameObject());
    world.Step(kStep);
  }
}

TEST_F(PowerupScene, ABossBombStillHurtsOnceTheShieldHasEnded) {
  gm->_cannonHealth = 3;
  // Shortened before the shield is applied, so that it runs out well within the bomb's 4 s life:
  // the second contact comes about 1.5 s after the drop.
  gm->shieldPowerupTime = 1;
  gm->ApplyPowerup(PowerupType::Shield);
  engine::Ref<powerup> bomb = BossBomb();
  world.Step(kStep);
  bomb->OnTriggerEnter2D(*tank);
  EXPECT_EQ(gm->_cannonHealth, 3);
  Run(1.5f);
  ASSERT_FALSE(gm->ShieldPowerup);
  ASSERT_TRUE(bomb);
  bomb->OnTriggerEnter2D(*tank);
  // The same bomb that bounced off can still strike: 3 less its cost of 2 leaves 1.
  EXPECT_EQ(gm->_cannonHealth, 1);
}

TEST_F(PowerupScene, TheSecondaryTankAppliesAPickupWithoutTakingItAndABombHitsOnlyIt) {
  engine::Ref<powerup> p = Drop(PowerupTemplates::kPickup, PowerupType::freeze);
  world.Step(kStep);
  p->OnTriggerEnter2D(*second);
  EXPECT_TRUE(gm->freezePowerup);
  world.Step(kStep);
  ASSERT_TRUE(p);  // the main tank can still collect it
  // Clears the freeze set by the secondary tank, so the next check can pass only if the main
  // tank's contact applies it again.
  gm->ResetPowerup();
  p->OnTriggerEnter2D(*tank);
  EXPECT_TRUE(gm->freezePowerup);

  gm->_cannonHealth = 3;
  engine::Ref<powerup> bomb = BossBomb();
  world.Step(kStep);
  bomb->OnTriggerEnter2D(*second);
  bomb->OnTriggerEnter2D(*tank);  // spent on the secondary tank: no second hit
  EXPECT_EQ(gm->_cannonHealth, 3);
  world.Step(kStep);
  EXPECT_FALSE(bomb);
}

class CarrierScene : public PowerupScene {
 protected:
  // The base set-up must run first because it finds the spawner that receives the carrier. The
  // craft starts inactive, since the tests take its activation as the start of a pass.
  void SetUp() override {
    PowerupScene::SetUp();
    engine::GameObject* go = world.Instantiate(PowerupTemplates::kCarrier);
    go->SetActive(false);
    carrier = go->GetComponent<PowerupSpawner>();
    spawner->SetPowerupSpawner(carrier);
    spawner->_gameStarted = true;
  }
  engine::GameObject& Craft() { return carrier->gameObject(); }
  // Distance from the centre to where a pass begins or ends, so a full crossing covers twice this.
  float Edge() const { return Game::screenWidth + carrier->_spawnerOffset; }

  PowerupSpawner* carrier = nullptr;
};

TEST_F(CarrierScene, TheCarrierComesAfterThirteenSecondsOfPlayCrossesAndLeavesPastTheFarEdge) {
  Run(12.9f);
  EXPECT_FALSE(Craft().activeSelf());
  float waited = 12.9f;
  // The limit of 14 s ends the loop if the carrier never comes, leaving the checks below to fail
  // instead of hanging.
  while (!Craft().activeSelf() && waited < 14) {
    world.Step(kStep);
    waited += kStep;
  }
  EXPECT_NEAR(waited, 13, 2 * kStep);
  ASSERT_TRUE(Craft().activeSelf());
  const float dir = carrier->direction;
  // Distance flown in one step; the speed field is scaled by 0.3 to give units per second. The
  // start check allows this much because the craft may already have moved once when it is first
  // seen active.
  const float step = carrier->_speed * 0.3f * kStep;
  // Entered at the edge it flies away from, facing its way.
  EXPECT_NEAR(Craft().transform().position().x, -dir * Edge(), step + 1e-3f);
  EXPECT_FLOAT_EQ(carrier->_localRotation, dir < 0 ? 180.0f : 0.0f);
  // Edge to edge at constant speed: with an edge of 10 and a scaled speed of 4, the crossing would
  // take 20 / 4 = 5 s.
  const float crossing = 2 * Edge() / (carrier->_speed * 0.3f);
  float flown = 0;
  while (Craft().activeSelf() && flown < 60) {
    world.Step(kStep);
    flown += kStep;
    EXPECT_NEAR(Craft().transform().position().y, carrier->_flightHeight, carrier->_offset + 1e-3f);
  }
  EXPECT_NEAR(flown, crossing, 3 * kStep);
  // The next pass waits another 13 s of play from the moment this one started.
  Run(13 - flown - 0.3f);
  // This is 12.7 s after the first pass began, whatever the crossing took; the following 0.4 s
  // reach 13.1 s.
  EXPECT_FALSE(Craft().activeSelf());
  Run(0.4f);
  EXPECT_TRUE(Craft().activeSelf());
}

TEST_F(CarrierScene, APausedGameHoldsTheCarrierAndItsTimer) {
  Run(13.1f);
  ASSERT_TRUE(Craft().activeSelf());
  const float x = Craft().transform().position().x;
  engine::Time::SetTimeScale(0);
  EventHandler::InvokePauseAction(true);
  // The world is still stepped by the full length here, so only the zero time scale and the pause
  // event can hold the craft still.
  Run(5);
  EXPECT_FLOAT_EQ(Craft().transform().position().x, x);
  EventHandler::InvokePauseAction(false);
  engine::Time::SetTimeScale(1);
  Run(0.1f);
  EXPECT_NE(Craft().transform().position().x, x);

  // The spawner's timer stands still too while the carrier is away.
  Craft().SetActive(false);
  // From zero, 20 s of steps would pass the 13 s wait if the timer ignored the time scale, and the
  // craft would show up.
  spawner->_spawnPowerupTime = 0;
  engine::Time::SetTimeScale(0);
  Run(20);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(Craft().activeSelf());
}

TEST_F(CarrierScene, AShotCarrierDropsExactlyOneGoodPickupPerPass) {
  engine::GameObject* bullet = world.CreateGameObject("bullet");
  bullet->SetTag("missile");
  engine::GameObject* guided = world.CreateGameObject("guided");
  guided->SetTag("GuidedMissile");
  engine::GameObject* rock = world.CreateGameObject("rock");
  rock->SetTag("Bomb");
  std::set<int> kinds;
  for (int pass = 0; pass < 40; ++pass) {
    SCOPED_TRACE(pass);
    Craft().SetActive(true);
    world.Step(kStep);
    // Taken afresh in each pass, so the check measures only what this pass adds.
    const int before = PickupsUnderSpawner();
    carrier->OnTriggerEnter2D(*rock);  // not a projectile: nothing happens
    EXPECT_TRUE(Craft().activeSelf());
    carrier->OnTriggerEnter2D(pass % 2 ? *bullet : *guided);
    carrier->OnTriggerEnter2D(*bullet);  // the second bullet of the same frame
    EXPECT_FALSE(Craft().activeSelf());
    ASSERT_EQ(PickupsUnderSpawner(), before + 1);
    // Relies on a new child being appended last, which makes this the pickup just dropped.
    const auto& last = spawner->gameObject().children().back();
    kinds.insert(static_cast<int>(last->GetComponent<powerup>()->_powerupType));
    world.Destroy(last.get());
    world.Step(kStep);
  }
  // Comparing whole sets demands that all four values appear and also rejects any other kind.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace game
