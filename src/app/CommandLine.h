#pragma once
// The veltrax command line. Parse never exits: it returns the options or an error
// line, and main decides (usage and status 2 on error).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;  // empty: the user's data folder
  bool headless = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  int64_t frames = -1;   // -1: unlimited
  double seconds = -1;   // -1: unlimited (simulated seconds)
  bool fixedDt = false;  // every frame advances exactly 1/60 s
  bool autostart = false;
  bool bot = false;
  std::string botProfile = "expert";  // expert | human (--bot NAME)
  std::string screenshotPath;
  double screenshotAt = 0;
  std::string reportPath;
  int windowWidth = 540, windowHeight = 960;
  std::string remoteConfigUrl;
  bool offline = false;
  std::string ads = "completed";  // what the simulated ad networks do with every ad
  std::string consent = "ok";     // the player's answer to the simulated consent form
  bool testMode = false;
  bool demo = false;
  bool help = false;
  // Automation harness.
  std::string now;
  std::vector<std::string> sets;
  std::string scriptPath, recordPath, replayPath, journalPath;
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
