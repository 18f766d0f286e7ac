#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/RunReport.h"

namespace {

namespace fs = std::filesystem;

TEST(RunReport, MembersComeInAFixedOrder) {
  app::RunFigures f;
  f.level = 4;
  f.levelsCleared = 3;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(app::RunReport::ToJson(f));
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  const std::vector<std::string> expected{"level",  "score",  "stars",  "medals",     "kills",       "killTarget",
                                          "levelsCleared", "deaths", "frames", "simSeconds", "objects", "tweens", "coroutines", "wallSeconds", "startupMs", "worstFrameMs",
                                          "peakResidentMb"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j["level"], 4);
  EXPECT_EQ(j["levelsCleared"], 3);
}

TEST(RunReport, UnwritablePathFails) {
  EXPECT_FALSE(app::RunReport::WriteFile("/nonexistent-dir/x/report.json", {}));
}

// One bot run of the real program in a fresh data folder, the clock pinned (the timer
// keys in the store hold wall-clock instants); the report without its wall-clock figures.
nlohmann::json BotRun(const fs::path& dir, int seed, int seconds = 40) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path report = dir / "report.json";
  const std::string cmd = std::string(VELTRAX_EXE) + " --data-dir " + (dir / "data").string() +
                          " --headless --autostart --bot --fixed-dt --seed " + std::to_string(seed) +
                          " --seconds " + std::to_string(seconds) + " --now 2027-01-04T20:00:00Z --report " + report.string() + " > " +
                          (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(report);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(j.is_discarded());
  if (j.is_object()) {
    EXPECT_TRUE(j.contains("wallSeconds"));
    j.erase("wallSeconds");
    j.erase("startupMs");
    j.erase("worstFrameMs");
    j.erase("peakResidentMb");
  }
  return j;
}

TEST(RunReport, BotRunsAreDeterministicForASeed) {
  const fs::path base = fs::temp_directory_path() / ("veltrax_report_" + std::to_string(::getpid()));
  const nlohmann::json a = BotRun(base / "a", 5);
  const nlohmann::json b = BotRun(base / "b", 5);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.value("frames", 0), 2400);  // 40 s of 1/60 s frames
  EXPECT_GT(a.value("score", 0), 0);      // the bot really played
  fs::remove_all(base);
}

// An hour of play (under the sanitizers in that build, whose findings end the run with an
// error): what is alive at the end stays within what one busy level holds, not what an
// hour of screens, rocks and effects would pile up.
TEST(RunReport, AnHourOfPlayEndsCleanWithBoundedCounts) {
  const fs::path dir = fs::temp_directory_path() / ("veltrax_soak_" + std::to_string(::getpid()));
  const nlohmann::json hour = BotRun(dir / "hour", 1, 3600);
  const nlohmann::json start = BotRun(dir / "start", 1, 600);
  EXPECT_GT(hour.value("level", 0), start.value("level", 0)) << "the bot kept playing";
  EXPECT_LE(hour.value("tweens", 1000), 32);
  EXPECT_LE(hour.value("coroutines", 1000), 16);
  EXPECT_LE(hour.value("objects", 100000), start.value("objects", 0) * 3 / 2);
  fs::remove_all(dir);
}

}  // namespace
