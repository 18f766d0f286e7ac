/*
 * Samples the world and the session once per late frame, keeping plain copies in figures_ that
 * outlive both. Most figures are overwritten by each sample, while levels cleared, deaths and the
 * worst frame build up by comparison with what the previous call stored. ToJson and WriteFile are
 * static and work only on the figures passed in, so a caller can first fill in peakResidentMb,
 * which the sampling leaves at zero.
 */
#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/automation/OutputFile.h"
#include "engine/CoroutineScheduler.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"

namespace app {

namespace {
// Taken while the program's statics are set up, before main runs.
const std::chrono::steady_clock::time_point gProgramStart = std::chrono::steady_clock::now();
}  // namespace

RunReport::RunReport(engine::World& world)
    : world_(world), start_(std::chrono::steady_clock::now()), lastFrame_(start_) {}

void RunReport::LateFrame() {
  const auto now = std::chrono::steady_clock::now();
  // The first call has no earlier frame to measure against. Calls at 800, 816 and 850 ms after
  // program start give startupMs 800 and worstFrameMs 34.
  if (!started_)
    figures_.startupMs = std::chrono::duration<double, std::milli>(now - gProgramStart).count();
  else
    figures_.worstFrameMs = std::max(figures_.worstFrameMs, std::chrono::duration<double, std::milli>(now - lastFrame_).count());
  lastFrame_ = now;
  started_ = true;
  figures_.wallSeconds = std::chrono::duration<double>(now - start_).count();
  figures_.frames = world_.time().frameCount;
  figures_.simSeconds = world_.time().unscaledTime;
  figures_.objects = static_cast<int64_t>(world_.ObjectCount());
  figures_.tweens = static_cast<int64_t>(world_.tweens().ActiveCount());
  figures_.coroutines = static_cast<int64_t>(world_.coroutines().RunningCount());

  const game::GameManager* gm = game::GameManager::Instance;
  // With no session the figures below keep their last values; those above are already updated.
  if (!gm) return;
  if (gm != session_) {
    // A fresh session (scene reload) starts from the saved level, not a level-up; its
    // tank has not lived yet.
    session_ = gm;
    lastLevel_ = gm->_currentLevel;
    wasLiving_ = false;
  }
  // Only a rise counts: 3 to 5 adds 2, a fall adds nothing. The fall still moves lastLevel_, so
  // climbing back counts again.
  if (gm->_currentLevel > lastLevel_) figures_.levelsCleared += gm->_currentLevel - lastLevel_;
  lastLevel_ = gm->_currentLevel;
  // Counts the change from living to not living, so a tank that stays dead counts once.
  if (wasLiving_ && !gm->_PlayerIsLiving && gm->_gameStarted) ++figures_.deaths;
  wasLiving_ = gm->_PlayerIsLiving;
  figures_.level = gm->_currentLevel;
  figures_.score = gm->currentLevelScore;
  figures_.kills = gm->BombDestroyed;
  figures_.killTarget = gm->BombForLevel;
  figures_.stars = game::GameData::Stars();
  figures_.medals = game::GameData::Medals();
}

std::string RunReport::ToJson(const RunFigures& f, const platform::Json* store) {
  // The ordered type keeps insertion order, so these assignments fix the member order in the file.
  nlohmann::ordered_json j;
  j["level"] = f.level;
  j["score"] = f.score;
  j["stars"] = f.stars;
  j["medals"] = f.medals;
  j["kills"] = f.kills;
  j["killTarget"] = f.killTarget;
  j["levelsCleared"] = f.levelsCleared;
  j["deaths"] = f.deaths;
  j["frames"] = f.frames;
  j["simSeconds"] = f.simSeconds;
  j["objects"] = f.objects;
  j["tweens"] = f.tweens;
  j["coroutines"] = f.coroutines;
  j["wallSeconds"] = f.wallSeconds;
  j["startupMs"] = f.startupMs;
  j["worstFrameMs"] = f.worstFrameMs;
  j["peakResidentMb"] = f.peakResidentMb;
  if (store) j["store"] = *store;
  return j.dump(2) + "\n";
}

bool RunReport::WriteFile(const std::string& path, const RunFigures& f, const platform::Json* store) {
  // Written whole beside the old report, then put in its place.
  OutputFile file(path);
  std::ofstream out(file.writePath(), std::ios::binary | std::ios::trunc);
  if (out) out << ToJson(f, store);
  // Closing flushes the buffer, so a late write failure shows in the check below, before the old
  // report is replaced.
  out.close();
  std::string error;
  if (!out) {
    file.Discard();
    std::fprintf(stderr, "veltrax: cannot write the report to %s\n", path.c_str());
    return false;
  }
  if (!file.Commit(error)) {
    std::fprintf(stderr, "veltrax: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace app
