// Headless simulation speed of a bot run: simulated seconds per wall second, with the
// HUD, menus, rocks, tank and physics all running (--headless --autostart --bot
// --fixed-dt). Goal: at least 200x real time in Release on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Host.h"

namespace {

void BM_BotRunSimSpeed(benchmark::State& state) {
  const double simulated = static_cast<double>(state.range(0));
  const auto dir = std::filesystem::temp_directory_path() / "veltrax_bench_sim_speed";
  double wall = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    app::Options o;
    o.dataDir = dir.string();
    o.headless = true;
    o.autostart = true;
    o.bot = true;
    o.fixedDt = true;
    o.seed = 1;
    o.seedGiven = true;
    o.seconds = simulated;
    const auto start = std::chrono::steady_clock::now();
    const int status = app::RunHost(o);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) state.SkipWithError("the run failed");
  }
  state.counters["sim_per_wall"] = benchmark::Counter(simulated * static_cast<double>(state.iterations()) / wall);
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_BotRunSimSpeed)->Arg(120)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
