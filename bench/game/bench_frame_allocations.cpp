// Heap allocations per frame of the real gameplay scene, counted by a global operator
// new. BM_HomeScreenFrames: the home screen waiting for a tap, a steady frame; it fails
// if any of its frames allocates. BM_GameplayFrames: the bot playing (rocks spawning,
// bullets fired, the HUD live); it reports the share of frames that allocate and the
// 99th percentile and worst count, measured after ten seconds of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/scene/AutoPlayer.h"
#include "game/scene/AutoStart.h"
#include "game/scene/GameplayScene.h"
#include "physics/PhysicsWorld2D.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Prefs.h"
#include "render/Screen.h"

namespace {
std::atomic<long> gAllocations{0};
// Set when a steady home frame allocated, so the run's exit status says so and CI's
// smoke run of the benchmarks catches it.
bool gHomeAllocated = false;
}  // namespace

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The gameplay scene on an in-memory store and a 1080 x 1920 screen, stepped as the
// host steps it.
class Scene {
 public:
  explicit Scene(bool bot) {
    platform::Prefs::Bind(store_.get());
    platform::Input::Reset();
    platform::Device::SetScreenSize(1080, 1920);
    render::Screen::Set(1080, 1920);
    engine::Random::InitState(1);
    game::GameplayScene::Register(world, [bot](engine::World&, engine::GameObject& root) {
      if (!bot) return;
      root.AddComponent<game::AutoStart>();
      root.AddComponent<game::AutoPlayer>();
    });
    world.LoadSceneImmediate(game::GameplayScene::kBuildIndex);
  }
  ~Scene() { platform::Prefs::Bind(nullptr); }
  void Step() {
    platform::Input::BeginFrame();
    world.Step(kFrame);
    platform::Input::EndFrame();
  }
  // Allocations made by one frame.
  long CountedStep() {
    const long before = gAllocations.load(std::memory_order_relaxed);
    Step();
    return gAllocations.load(std::memory_order_relaxed) - before;
  }

 private:
  std::unique_ptr<platform::PrefStore> store_ = platform::PrefStore::InMemory();

 public:
  engine::World world;
  physics::PhysicsWorld2D physics{world};
};

void Report(benchmark::State& state, std::vector<long>& counts) {
  if (counts.empty()) return;
  const auto allocating = std::count_if(counts.begin(), counts.end(), [](long c) { return c > 0; });
  std::sort(counts.begin(), counts.end());
  state.counters["allocating_share"] = static_cast<double>(allocating) / static_cast<double>(counts.size());
  state.counters["p99"] = static_cast<double>(counts[counts.size() * 99 / 100]);
  state.counters["worst"] = static_cast<double>(counts.back());
}

void BM_HomeScreenFrames(benchmark::State& state) {
  Scene scene(false);
  for (int i = 0; i < 120; ++i) scene.Step();  // screens open, tweens settle
  std::vector<long> counts;
  counts.reserve(1 << 16);
  for (auto _ : state) counts.push_back(scene.CountedStep());
  const bool allocated = std::any_of(counts.begin(), counts.end(), [](long c) { return c > 0; });
  Report(state, counts);
  if (allocated) {
    gHomeAllocated = true;
    state.SkipWithError("a steady home-screen frame allocated");
  }
}

void BM_GameplayFrames(benchmark::State& state) {
  Scene scene(true);
  for (int i = 0; i < 600; ++i) scene.Step();
  std::vector<long> counts;
  counts.reserve(1 << 16);
  for (auto _ : state) counts.push_back(scene.CountedStep());
  Report(state, counts);
}

BENCHMARK(BM_HomeScreenFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameplayFrames)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gHomeAllocated ? 1 : 0;
}
