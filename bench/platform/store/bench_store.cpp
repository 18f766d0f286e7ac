// Preference store costs as the game sees them: a property read and write through the
// facades (against a plain unordered_map lookup of the same key, measured in the same
// run), and the end-of-frame flush of 10 changed keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "game/session/GameData.h"
#include "platform/store/Prefs.h"

namespace {

// A store shaped like a played game's: a few hundred keys.
std::unique_ptr<platform::PrefStore> MakeStore() {
  auto store = platform::PrefStore::InMemory();
  for (int i = 0; i < 300; ++i) store->SetInt("key" + std::to_string(i), i);
  store->SetInt("STARS", 1234);
  return store;
}

void BM_FacadeRead(benchmark::State& state) {
  auto store = MakeStore();
  platform::Prefs::Bind(store.get());
  for (auto _ : state) benchmark::DoNotOptimize(game::GameData::Stars());
  platform::Prefs::Bind(nullptr);
}
BENCHMARK(BM_FacadeRead);

void BM_UnorderedMapRead(benchmark::State& state) {
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < 300; ++i) map["key" + std::to_string(i)] = i;
  map["STARS"] = 1234;
  for (auto _ : state) {
    auto it = map.find("STARS");
    benchmark::DoNotOptimize(it == map.end() ? 500 : it->second);
  }
}
BENCHMARK(BM_UnorderedMapRead);

void BM_FacadeWrite(benchmark::State& state) {
  auto store = MakeStore();
  platform::Prefs::Bind(store.get());
  int32_t v = 0;
  for (auto _ : state) game::GameData::SetStars(++v);
  platform::Prefs::Bind(nullptr);
}
BENCHMARK(BM_FacadeWrite);

void Flush10(benchmark::State& state, platform::FlushMode mode) {
  char pattern[] = "/tmp/veltrax-bench-XXXXXX";
  const std::filesystem::path dir = ::mkdtemp(pattern);
  {
    auto store = platform::PrefStore::Open(dir);
    for (int i = 0; i < 300; ++i) store->SetInt("key" + std::to_string(i), i);
    store->Flush();
    int32_t v = 0;
    for (auto _ : state) {
      ++v;
      for (int k = 0; k < 10; ++k) store->SetInt("key" + std::to_string(k * 7), v);
      benchmark::DoNotOptimize(store->Flush(mode));
    }
  }
  std::filesystem::remove_all(dir);
}

void BM_Flush10Keys(benchmark::State& state) { Flush10(state, platform::FlushMode::Frame); }
BENCHMARK(BM_Flush10Keys)->Unit(benchmark::kMicrosecond);

// Pause and quit also push the commit through to the disk.
void BM_Flush10KeysSync(benchmark::State& state) { Flush10(state, platform::FlushMode::Sync); }
BENCHMARK(BM_Flush10KeysSync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
