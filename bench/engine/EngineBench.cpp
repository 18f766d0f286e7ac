// One steady-state frame of the engine: 2,000 behaviours with Update, 500 running
// tweens and 200 waiting coroutines. Reports the time per frame and the heap
// allocations per frame, counted by the replaced global operator new below; a frame
// that allocates fails the benchmark.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/CoroutineScheduler.h"
#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace {
// Constant-initialized, so allocations made by static constructors before main can already
// increment it. Relaxed order is enough because only the total matters and no other data is
// published through it.
std::atomic<uint64_t> g_allocations{0};

// An align of 0 means the caller asked for no special alignment, so malloc serves it.
// aligned_alloc is used only above the alignment malloc already guarantees.
void* CountedAlloc(std::size_t n, std::size_t align = 0) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // operator new must return a non-null pointer even for zero bytes, while malloc(0) may return
  // null, which would be taken for a failure below.
  if (n == 0) n = 1;
  // aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 100 bytes
  // at alignment 64 become (100 + 63) / 64 * 64 = 128.
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align)
                                               : std::malloc(n);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, std::align_val_t a) { return CountedAlloc(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return CountedAlloc(n, static_cast<std::size_t>(a)); }
// Counts for itself instead of calling CountedAlloc, whose bad_alloc would terminate the program
// inside a noexcept function. Failure comes back as null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
// free accepts memory from both malloc and aligned_alloc, so the delete forms need neither the
// size nor the alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public engine::Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// The game's store of shared waits.
struct SharedWaits {
  engine::WaitForSeconds half{0.5f};
  engine::WaitForSecondsRealtime second{1.0f};
  engine::WaitUntil everyTenthFrame{[] { return engine::Time::frameCount() % 10 == 0; }};
};

// Never returns, so the number of running coroutines stays constant while frames are measured. The
// 200 started here split by kind % 4 into 50 for each wait.
engine::Coroutine Patrol(const SharedWaits* waits, int kind, int* ticks) {
  for (;;) {
    switch (kind % 4) {
      case 0: co_await waits->half; break;
      case 1: co_await waits->second; break;
      case 2: co_await waits->everyTenthFrame; break;
      default: co_await engine::NextFrame{}; break;
    }
    ++*ticks;
  }
}

void BuildScene(engine::World& world, const SharedWaits& waits, int& ticks) {
  auto& tw = world.tweens();
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject* go = world.CreateGameObject("obj");
    auto* s = go->AddComponent<Spinner>();
    engine::Transform& t = go->transform();
    if (i < 500) {
      // Durations run from 0.5 s to 0.999 s at i = 499, which spreads the loop ends over different
      // frames instead of bunching them in one.
      const float d = 0.5f + 0.001f * static_cast<float>(i);
      switch (i % 5) {
        case 0: tw.DOMove(t, {3, 4}, d).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine); break;
        case 1: tw.DOScale(t, 1.5f, d).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutBack); break;
        case 2: tw.DOLocalRotate(t, 360, d).SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear); break;
        case 3: tw.DOPunchScale(t, {0.2f, 0.2f}, d).SetLoops(-1); break;
        default:
          // Drives the same angle that Spinner::Update adds to, so on these objects both write the
          // field.
          tw.To<float>(go, [s] { return s->angle; }, [s](float v) { s->angle = v; }, 10.0f, d)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetUpdate(true);
          break;
      }
    }
    if (i < 200) s->StartCoroutine(Patrol(&waits, i, &ticks));
  }
}

void BM_EngineFrame(benchmark::State& state) {
  engine::World world;
  SharedWaits waits;
  int ticks = 0;
  BuildScene(world, waits, ticks);
  // 120 steps are 2 s of stepped time, past the half-second wait and the longest tween pass.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // warm up: starts, pools, first waits

  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Sampled right around Step, so allocations made outside it are not charged to the frame.
    const uint64_t before = g_allocations.load(std::memory_order_relaxed);
    world.Step(kFrame);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1));
  state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
  state.counters["coroutines"] = static_cast<double>(world.coroutines().RunningCount());
  // Tests the total, not the average: 3 allocations in 600 frames show as 0.005 per frame and
  // still fail the run.
  if (allocations != 0) state.SkipWithError("steady-state frames allocate");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
