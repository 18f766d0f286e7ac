// Headless simulation speed of a bot run of the real program, as a player of the
// automation harness starts it (--headless --autostart --bot --fixed-dt --seed 1
// --seconds S): simulated seconds per wall second, over 600 s (early levels) and over
// 3,600 s (the long run). Goals: at least 1,500x over 600 s, 1,000x over the hour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ProcessRun.h"

namespace {

void BM_BotRunSimSpeed(benchmark::State& state) {
  const auto simulated = static_cast<double>(state.range(0));
  const auto dir = std::filesystem::temp_directory_path() / ("veltrax_bench_sim_speed_" + std::to_string(::getpid()));
  double wall = 0, peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    const bench_support::ProcessFigures f = bench_support::RunProcess(
        {VELTRAX_EXE, "--data-dir", dir.string(), "--headless", "--autostart", "--bot", "--fixed-dt", "--seed", "1",
         "--seconds", std::to_string(state.range(0))});
    if (!f.ok) state.SkipWithError("the run failed");
    wall += f.wallSeconds;
    peak = std::max(peak, f.peakResidentMb);
    state.SetIterationTime(f.wallSeconds);
  }
  state.counters["sim_per_wall"] = benchmark::Counter(simulated * static_cast<double>(state.iterations()) / wall);
  state.counters["peak_rss_mb"] = peak;
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_BotRunSimSpeed)->Arg(600)->Arg(3600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
