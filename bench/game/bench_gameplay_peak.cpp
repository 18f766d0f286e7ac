// A peak frame of a late level: 40 rocks of level-60 strength on screen, the gun firing
// its 5-bullet spread under power missiles with 150 bullets in the air, rocks taking
// hits (damage, score, number redraw, hit pulse and flash, bounces and dust).
// BM_GameplayPeakFrame: game logic plus physics per frame (one World::Step).
// BM_RawBox2DStep: a bare Box2D world of the same bodies and sensors.
// BM_Interleaved: both in lockstep; ratio = game frame / raw step. Goals: the game frame
// under 1 ms, ratio under 2.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorHealth.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorStyle.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/session/CollisionLayers.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/TankTemplates.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"

namespace {

using engine::Vec2;

constexpr int kRocks = 40;
constexpr int kBullets = 150;
constexpr float kDt = 0.02f;
constexpr float kBulletSpeed = 14.0f;
constexpr float kGroundY = -4.0f;
constexpr float kMuzzleY = -3.2f;
constexpr float kTopY = 5.5f;
constexpr float kWallX = 3.0f;
// The 5-bullet spread's offsets (spacing 0.3).
constexpr float kSpread[5] = {0.3f, 0.15f, -0.15f, -0.3f, 0.0f};
// Collision filter: the game's own (bullets never meet bullets, rocks never meet rocks),
// set by the rock and bullet templates; the raw world copies it.
namespace layers = game::collision_layers;
constexpr float kJumpForce = 7.0f;

game::BombName RockCategory(int i) { return static_cast<game::BombName>(i % 4); }
Vec2 RockStart(int i) { return {-2.4f + 0.45f * static_cast<float>(i % 11), -1.0f + 0.9f * static_cast<float>(i / 11)}; }
Vec2 BulletStart(int i) {
  return {kSpread[i % 5] + 0.12f * static_cast<float>((i / 5) % 9) - 0.5f,
          kMuzzleY + (kTopY - kMuzzleY) * static_cast<float>(i / 5) / (kBullets / 5.0f)};
}

// The gun as the peak frame sees it: a bullet that hit a rock or left the top comes
// back at the muzzle on its place in the spread.
class BenchGun : public engine::Behaviour {
 public:
  std::vector<engine::Ref<physics::Rigidbody2D>> bullets;
  void Update() override {
    for (size_t i = 0; i < bullets.size(); ++i) {
      physics::Rigidbody2D* b = bullets[i].get();
      if (!b) continue;
      engine::GameObject& go = b->gameObject();
      if (go.activeSelf() && go.transform().position().y < kTopY) continue;
      go.transform().SetPosition({kSpread[i % 5] * 2.0f, kMuzzleY});
      go.SetActive(true);
      b->SetVelocity({0, kBulletSpeed});
    }
  }
};

engine::GameObject* StaticTrigger(engine::World& w, const char* tag, Vec2 at, Vec2 size) {
  engine::GameObject* go = w.CreateGameObject(tag);
  go->SetTag(tag);
  go->transform().SetPosition(at);
  auto* box = go->AddComponent<physics::BoxCollider2D>(size);
  box->SetTrigger(true);
  return go;
}

struct GameScene {
  engine::World world;
  physics::PhysicsWorld2D physics{world};
  game::GameManager* gm = nullptr;

  GameScene() {
    engine::Random::InitState(3);
    game::RcPrefData::SetGoToHomeAfterLevelComplete(true);
    game::GameData::SetBulletDamage(3);
    game::RegisterMeteorTemplates(world);
    game::TankTemplates::RegisterTemplates(world);
    world.Assemble([&] {
      gm = world.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
      world.CreateGameObject("SoundController")->AddComponent<game::SoundController>();
      world.Instantiate("EffectsManager");
      world.Instantiate("BombParticalManager");
    });
    world.Step(kDt);
    gm->_currentLevel = 60;
    gm->_PlayerIsLiving = true;
    gm->_gameStarted = true;
    StaticTrigger(world, "ground", {0, kGroundY}, {8, 0.4f});
    StaticTrigger(world, "wall", {-kWallX, 0}, {0.4f, 12});
    StaticTrigger(world, "wall", {kWallX, 0}, {0.4f, 12});

    game::MeteorHealth::Inputs in;
    in.level = 60;
    const int64_t strength = game::MeteorHealth::LevelStrength(in);
    game::MeteorSpawner* spawner = game::MeteorSpawner::Instance;
    for (int i = 0; i < kRocks; ++i) {
      game::Meteor* m = spawner->GetSelectedMeteor(RockCategory(i));
      m->transform().SetPosition(RockStart(i));
      // Level-60 strength, but enough that the 40 stay on screen for the whole run.
      m->health = static_cast<int>(strength) * 1000;
      m->SetHealth();
    }

    // The gun's own bullets (template, collider, filter, behaviour), powered up.
    auto* gun = world.CreateGameObject("Gun")->AddComponent<BenchGun>();
    for (int i = 0; i < kBullets; ++i) {
      engine::GameObject* b = world.Instantiate(game::TankTemplates::kMissile);
      auto* missile = b->GetComponent<game::MissileBehaviour>();
      missile->SetPowered(true);
      b->transform().SetPosition(BulletStart(i));
      physics::Rigidbody2D* body = missile->rb.get();
      body->SetVelocity({0, kBulletSpeed});
      gun->bullets.emplace_back(body);
    }
    // Let the rocks start falling and the first hits land.
    for (int i = 0; i < 50; ++i) world.Step(kDt);
  }

  void Frame() { world.Step(kDt); }
};

// The same bodies in a bare Box2D world (each rock the hit circle of its category),
// moving the same way: bullets fly through the rocks (in the game scene no gun pool
// takes them back, so they pass through too) and come back at the muzzle past the
// top; rocks bounce on the ground. Contacts are only counted.
struct RawScene : b2ContactListener {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> bullets;
  long hits = 0;
  std::vector<b2Body*> bounced;

  RawScene() {
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    Static({0, kGroundY}, {4, 0.2f});
    Static({-kWallX, 0}, {0.2f, 6});
    Static({kWallX, 0}, {0.2f, 6});
    for (int i = 0; i < kRocks; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(RockStart(i).x, RockStart(i).y);
      def.gravityScale = 0.5f;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape c;
      c.m_radius = game::meteor_style::HitRadius(RockCategory(i));
      b2FixtureDef f;
      f.shape = &c;
      f.isSensor = true;
      f.userData.pointer = 1;
      f.filter.categoryBits = layers::kRock;
      f.filter.maskBits = layers::kRockMask;
      body->CreateFixture(&f);
    }
    for (int i = 0; i < kBullets; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(BulletStart(i).x, BulletStart(i).y);
      def.gravityScale = 0;
      def.linearVelocity.Set(0, kBulletSpeed);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.06f, 0.15f);
      b2FixtureDef f;
      f.shape = &box;
      f.isSensor = true;
      f.userData.pointer = 2;
      f.filter.categoryBits = layers::kBullet;
      f.filter.maskBits = layers::kBulletMask;
      body->CreateFixture(&f);
      bullets.push_back(body);
    }
    bounced.reserve(kRocks);
    for (int i = 0; i < 50; ++i) Frame();
  }

  void Static(Vec2 at, Vec2 half) {
    b2BodyDef def;
    def.position.Set(at.x, at.y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2FixtureDef f;
    f.shape = &box;
    f.isSensor = true;
    body->CreateFixture(&f);
  }

  void BeginContact(b2Contact* c) override {
    const auto a = c->GetFixtureA()->GetUserData().pointer, b = c->GetFixtureB()->GetUserData().pointer;
    if ((a == 2 && b == 1) || (a == 1 && b == 2)) ++hits;
    if (a == 1 && b == 0) bounced.push_back(c->GetFixtureA()->GetBody());
    if (a == 0 && b == 1) bounced.push_back(c->GetFixtureB()->GetBody());
  }

  void Frame() {
    world.Step(kDt, 8, 3);
    for (b2Body* b : bounced) b->SetLinearVelocity({b->GetLinearVelocity().x, kJumpForce});
    bounced.clear();
    for (size_t i = 0; i < bullets.size(); ++i)
      if (bullets[i]->GetPosition().y > kTopY) bullets[i]->SetTransform({kSpread[i % 5] * 2.0f, kMuzzleY}, 0);
  }
};

void BM_GameplayPeakFrame(benchmark::State& state) {
  GameScene scene;
  const int scoreBefore = scene.gm->currentLevelScore;
  for (auto _ : state) scene.Frame();
  state.counters["rocks"] = static_cast<double>(scene.gm->ActiveMeteors.size());
  state.counters["score_per_frame"] = static_cast<double>(scene.gm->currentLevelScore - scoreBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameplayPeakFrame)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
  RawScene scene;
  const long before = scene.hits;
  for (auto _ : state) scene.Frame();
  state.counters["hits_per_step"] = static_cast<double>(scene.hits - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_Interleaved(benchmark::State& state) {
  GameScene game;
  RawScene raw;
  double gameSeconds = 0, rawSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    game.Frame();
    const auto t1 = Clock::now();
    raw.Frame();
    const auto t2 = Clock::now();
    gameSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_us"] = gameSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? gameSeconds / rawSeconds : 0;
}
BENCHMARK(BM_Interleaved)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
