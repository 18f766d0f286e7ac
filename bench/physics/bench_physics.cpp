// 300 bouncing rocks among 600 trigger zones: our physics step (transform sync and
// callback dispatch included) against a raw Box2D world of the same bodies.
// BM_Interleaved steps both in lockstep and reports ratio = ours / raw; goal <= 1.3.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "engine/World.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"

// Counts heap allocations, so the steady-state step can be shown allocation-free.
namespace {
// The array and nothrow forms of new are not replaced here; the standard library's defaults
// forward to the operator below, so they are counted too.
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC cannot see that our operator new is malloc underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kRocks = 300;
constexpr int kZones = 600;
constexpr float kDt = 0.02f;
// Half the inner width of the arena: the walls are centred 0.5 further out and are 1 wide, so
// their inner faces lie at x = -10 and 10.
constexpr float kHalfWidth = 10.0f;

struct Spot {
  float x, y, vx, vy;
};

// The same layout for both worlds: rocks in the upper half, zones on a grid.
struct Layout {
  std::vector<Spot> rocks;
  std::vector<Spot> zones;
  // The fixed seed gives the same velocities on each run, and the braced list is evaluated left to
  // right, so vx is drawn before vy. Rocks fill 15 rows of 20, from (-9, 2) to (8.1, 14.6); at 0.9
  // apart and 0.6 across, none overlap at the start.
  Layout() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> v(-4.0f, 4.0f);
    for (int i = 0; i < kRocks; ++i)
      rocks.push_back({-9.0f + 0.9f * static_cast<float>(i % 20), 2.0f + 0.9f * static_cast<float>(i / 20), v(rng), v(rng)});
    // 20 rows of 30 zones, from (-9.5, -9.5) to (9.64, 15.2). With radius 0.25 they stay clear of
    // the walls at 10 and the ground's top at -10.
    for (int i = 0; i < kZones; ++i)
      zones.push_back({-9.5f + 0.66f * static_cast<float>(i % 30), -9.5f + 1.3f * static_cast<float>(i / 30), 0, 0});
  }
};

// Built once on first use and then shared, so both scenes start from identical positions and
// velocities.
const Layout& TheLayout() {
  static Layout layout;
  return layout;
}

// ---------------------------------------------------------------- ours

class Counter final : public engine::Behaviour {
 public:
  explicit Counter(long& n) : n_(n) {}
  void OnTriggerEnter2D(engine::GameObject&) override { ++n_; }
  // Stay callbacks are tallied as well, so an overlap that lasts keeps adding to the count. The
  // raw listener sees only begin and end, so the two counters are not comparable.
  void OnTriggerStay2D(engine::GameObject&) override { ++n_; }
  void OnTriggerExit2D(engine::GameObject&) override { ++n_; }

 private:
  long& n_;
};

struct OurScene {
  // Must be declared before physics, which is constructed from it and destroyed ahead of it.
  engine::World world;
  physics::PhysicsWorld2D physics{world};
  long callbacks = 0;

  OurScene() {
    using engine::Vec2;
    auto solid = [&](const char* tag, Vec2 pos, Vec2 size) {
      engine::GameObject* go = world.CreateGameObject(tag);
      go->SetTag(tag);
      go->transform().SetPosition(pos);
      go->AddComponent<physics::BoxCollider2D>(size);
    };
    solid("ground", {0, -10.5f}, {2 * kHalfWidth + 2, 1});
    solid("wall", {-kHalfWidth - 0.5f, 0}, {1, 30});
    solid("wall", {kHalfWidth + 0.5f, 0}, {1, 30});
    for (const Spot& s : TheLayout().rocks) {
      engine::GameObject* go = world.CreateGameObject("rock");
      go->SetTag("Bomb");
      go->transform().SetPosition({s.x, s.y});
      auto* rb = go->AddComponent<physics::Rigidbody2D>();
      rb->SetVelocity({s.vx, s.vy});
      // Radius, friction 0.4 and restitution 0.8 must match the raw rocks below, or the two worlds
      // would do different work.
      go->AddComponent<physics::CircleCollider2D>(0.3f)->SetMaterial({0.4f, 0.8f});
      go->AddComponent<Counter>(callbacks);
    }
    for (const Spot& s : TheLayout().zones) {
      engine::GameObject* go = world.CreateGameObject("zone");
      go->SetTag("Boundary");
      go->transform().SetPosition({s.x, s.y});
      go->AddComponent<physics::CircleCollider2D>(0.25f)->SetTrigger(true);
      go->AddComponent<Counter>(callbacks);
    }
  }
  // Calls the physics step directly instead of World::Step, which keeps the rest of the engine's
  // frame out of the measurement.
  void Step() { physics.FixedStep(kDt); }
};

// ---------------------------------------------------------------- raw Box2D

struct CountingListener final : b2ContactListener {
  long events = 0;
  void BeginContact(b2Contact*) override { ++events; }
  void EndContact(b2Contact*) override { ++events; }
};

struct RawScene {
  b2World world{b2Vec2(0, -9.81f)};
  CountingListener listener;

  RawScene() {
    // Resting rocks would otherwise fall asleep and drop out of the solver, making later steps
    // cheaper.
    world.SetAllowSleeping(false);
    world.SetContactListener(&listener);
    // Takes half extents where our box collider takes full sizes: the ground's {22, 1} there is 11
    // and 0.5 here. The body type stays at its default, static.
    auto solid = [&](b2Vec2 pos, float hx, float hy) {
      b2BodyDef def;
      def.position = pos;
      b2PolygonShape box;
      box.SetAsBox(hx, hy);
      b2FixtureDef f;
      f.shape = &box;
      f.friction = 0.4f;
      world.CreateBody(&def)->CreateFixture(&f);
    };
    solid({0, -10.5f}, kHalfWidth + 1, 0.5f);
    solid({-kHalfWidth - 0.5f, 0}, 0.5f, 15);
    solid({kHalfWidth + 0.5f, 0}, 0.5f, 15);
    for (const Spot& s : TheLayout().rocks) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(s.x, s.y);
      def.linearVelocity.Set(s.vx, s.vy);
      def.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = 0.3f;
      b2FixtureDef f;
      f.shape = &circle;
      // Box2D derives mass from density times area: the circle covers about 0.283, so a density
      // near 3.54 gives 1.
      f.density = 1.0f / (b2_pi * 0.3f * 0.3f);  // mass 1, as our bodies default to
      f.friction = 0.4f;
      f.restitution = 0.8f;
      body->CreateFixture(&f);
    }
    for (const Spot& s : TheLayout().zones) {
      b2BodyDef def;
      def.position.Set(s.x, s.y);
      b2CircleShape circle;
      circle.m_radius = 0.25f;
      b2FixtureDef f;
      f.shape = &circle;
      // A sensor reports contacts without a collision response, so rocks pass through the zones as
      // they do through our triggers.
      f.isSensor = true;
      world.CreateBody(&def)->CreateFixture(&f);
    }
  }
  void Step() { world.Step(kDt, 8, 3); }
};

// Fixed iteration counts: both worlds walk the same 12 simulated seconds.
constexpr int kSteps = 600;
constexpr int kWarmUp = 50;

void BM_OurPhysicsStep(benchmark::State& state) {
  auto scene = std::make_unique<OurScene>();
  for (int i = 0; i < kWarmUp; ++i) scene->Step();  // fills Box2D's pools and our queues
  // Cleared after the warm-up so that only the measured steps are divided by kSteps.
  scene->callbacks = 0;
  long before = g_allocations.load();
  for (auto _ : state) scene->Step();
  long allocations = g_allocations.load() - before;
  state.counters["callbacks/step"] = static_cast<double>(scene->callbacks) / kSteps;
  state.counters["allocs/step"] = static_cast<double>(allocations) / kSteps;
}
// The iteration count has to stay kSteps, because the counters divide by that constant and not by
// state.iterations().
BENCHMARK(BM_OurPhysicsStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
  auto scene = std::make_unique<RawScene>();
  for (int i = 0; i < kWarmUp; ++i) scene->Step();
  for (auto _ : state) scene->Step();
  state.counters["events/step"] = static_cast<double>(scene->listener.events) / kSteps;
}
BENCHMARK(BM_RawBox2DStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Lockstep: each iteration steps both worlds once, timed separately, so machine
// noise hits both alike.
void BM_Interleaved(benchmark::State& state) {
  // There is no warm-up here: both worlds are timed from their first step out of the shared
  // layout.
  auto ours = std::make_unique<OurScene>();
  auto raw = std::make_unique<RawScene>();
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours->Step();
    // One clock reading ends our interval and starts the raw one, so no time falls between the
    // two.
    auto t1 = Clock::now();
    raw->Step();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    rawTime += t2 - t1;
  }
  // Turns a total into microseconds per step: 7.8 ms over 600 steps is 13 us. Against a raw 6 ms,
  // or 10 us, the ratio is 1.3.
  auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / kSteps; };
  state.counters["ours_us"] = us(oursTime);
  state.counters["raw_us"] = us(rawTime);
  state.counters["ratio"] = us(oursTime) / us(rawTime);
}
// Each repetition calls the function again and so builds fresh scenes. The millisecond unit
// applies to the benchmark's own time, while the counters stay in microseconds.
BENCHMARK(BM_Interleaved)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
