#pragma once
// `--report PATH`: what a run achieved, written as JSON when the run ends. A world
// system samples the session every frame (so scene reloads and the end of the world
// lose nothing); app/ReportFile puts it into the world and writes it after the host loop.
//
// Members: level, score, stars, medals, kills (meteor deaths in the current level),
// killTarget, levelsCleared, deaths, frames, simSeconds, objects (scene objects alive at
// the end, to see leaks over long runs), tweens and coroutines (running at the end, for
// the same reason), wallSeconds, startupMs (from the program's
// start to the end of its first frame), worstFrameMs (the longest frame after that
// one), peakResidentMb. Everything but the last four (figures of the machine) is
// deterministic for a seed
// with --fixed-dt. Then "store": every key of the preference store with its kind and value
// at exit, as the session kept it (app/automation/StoreReport.h).
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/WorldSystem.h"
#include "platform/json/Json.h"

namespace engine {
class World;
}

namespace app {

struct RunFigures {
  int level = 0;
  int score = 0;
  int stars = 0;
  int medals = 0;
  int kills = 0;
  int killTarget = 0;
  int levelsCleared = 0;
  int deaths = 0;
  int64_t frames = 0;
  double simSeconds = 0;
  int64_t objects = 0;
  int64_t tweens = 0;
  int64_t coroutines = 0;
  double wallSeconds = 0;
  double startupMs = 0;
  double worstFrameMs = 0;
  double peakResidentMb = 0;
};

class RunReport : public engine::WorldSystem {
 public:
  explicit RunReport(engine::World& world);

  void LateFrame() override;
  const RunFigures& figures() const { return figures_; }

  // The report document (members in the order above; "store" only when given).
  static std::string ToJson(const RunFigures& f, const platform::Json* store = nullptr);
  // Writes the document; false (with a message on stderr) when the file cannot be written.
  static bool WriteFile(const std::string& path, const RunFigures& f, const platform::Json* store = nullptr);

 private:
  engine::World& world_;
  RunFigures figures_;
  std::chrono::steady_clock::time_point start_, lastFrame_;
  // The session seen last frame; a scene reload brings a new one.
  const void* session_ = nullptr;
  int lastLevel_ = 0;
  bool wasLiving_ = false;
  bool started_ = false;  // the first frame, the end of start-up, has been seen
};

}  // namespace app
