// Start-up of the real program to its first interactive home frame (--frames 1 from a
// fresh data folder, then again with the data folder the first run left), windowed and
// headless, interleaved run by run with a bare SDL program that opens the same window
// and renderer and presents one frame. The bare program is also the memory floor.
// Goals (windowed): at most 2x the bare program's time, at most 40 MB above its memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRun.h"

namespace {

enum class Mode { WindowedFresh, WindowedWarm, HeadlessWarm };

void BM_StartupAgainstBareWindow(benchmark::State& state) {
  const auto mode = static_cast<Mode>(state.range(0));
  const auto dir = std::filesystem::temp_directory_path() / ("veltrax_bench_startup_" + std::to_string(::getpid()));
  std::vector<std::string> game{VELTRAX_EXE, "--data-dir", dir.string(), "--frames", "1"};
  if (mode == Mode::HeadlessWarm) game.push_back("--headless");
  std::filesystem::remove_all(dir);
  if (mode != Mode::WindowedFresh) bench_support::RunProcess(game);  // leaves the data folder
  double gameWall = 0, bareWall = 0, gameMb = 0, bareMb = 0;
  for (auto _ : state) {
    if (mode == Mode::WindowedFresh) std::filesystem::remove_all(dir);
    const bench_support::ProcessFigures g = bench_support::RunProcess(game);
    const bench_support::ProcessFigures b = bench_support::RunProcess({VELTRAX_BARE_WINDOW});
    if (!g.ok || !b.ok) state.SkipWithError("a run failed");
    gameWall += g.wallSeconds;
    bareWall += b.wallSeconds;
    gameMb = std::max(gameMb, g.peakResidentMb);
    bareMb = std::max(bareMb, b.peakResidentMb);
    state.SetIterationTime(g.wallSeconds);
  }
  state.counters["game_ms"] = 1000.0 * gameWall / static_cast<double>(state.iterations());
  state.counters["bare_ms"] = 1000.0 * bareWall / static_cast<double>(state.iterations());
  state.counters["time_ratio"] = bareWall > 0 ? gameWall / bareWall : 0;
  state.counters["game_mb"] = gameMb;
  state.counters["bare_mb"] = bareMb;
  state.counters["mb_above_bare"] = gameMb - bareMb;
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_StartupAgainstBareWindow)
    ->ArgName("mode")
    ->Arg(static_cast<int>(Mode::WindowedFresh))
    ->Arg(static_cast<int>(Mode::WindowedWarm))
    ->Arg(static_cast<int>(Mode::HeadlessWarm))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
