#pragma once
// What a run needs around the frame loop besides the world: the preference store (opened
// in the data folder, flushed at the end of every frame that changed it and synced on
// pause and quit), the crash report file, and the automation harness: the wall clock
// (--now), store seeding (--set), scripts, recording and replay, and the journal.
//
// Every harness input is checked before anything is written: a bad --now, --set,
// script or replay, or an output that names a folder or one of the data folder's own
// files, stops the run with one line naming the file and line, status 2, and the store
// untouched. The outputs (--journal, --record) are opened only once the store is
// ours, under temporary names that the end of the run puts in place (OutputFile.h).
//
// A recording keeps what comes into the game from outside (the window's events, the
// script's actions), never what the game's own code injects while the world steps
// (the bot's finger): that follows from the state and happens again in the replay.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/automation/Action.h"
#include "app/automation/OutputFile.h"
#include "app/automation/Recorder.h"
#include "app/automation/Recording.h"

namespace engine {
class World;
}
namespace platform {
class PrefStore;
}

namespace app {

class Session {
 public:
  static constexpr int kContinue = -1;
  // Frames per simulated second under --fixed-dt.
  static constexpr int kFixedFrameRate = 60;

  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Checks the harness inputs, then opens the store and starts the clock, the journal
  // and the recorder. Returns kContinue, or the exit status after printing why.
  int Start(const Options& given);
  // The options the run uses: the command line's, or those a replay brings.
  const Options& options() const { return options_; }

  // Once the world exists, before its first scene loads.
  void Attach(engine::World& world);
  // Simulated seconds a headless run may last when the command line sets no limit: a
  // run that nothing else ends stops after kUnendedSeconds; a script's quit or a
  // replay's recorded end may come later, but never after kLongestSeconds (a recording
  // can claim any end frame).
  static constexpr double kUnendedSeconds = 10;
  static constexpr double kLongestSeconds = 3600;
  double HeadlessLimit() const;
  bool WantsScreenshots() const;
  // A replay is the only input; the live mouse and keys would change the session.
  bool TakesLiveInput() const { return !replay_; }
  // Draws the current frame into a PNG file; false when it could not.
  using Screenshotter = std::function<bool(const std::string& path)>;
  void SetScreenshotter(Screenshotter shooter) { shooter_ = std::move(shooter); }

  // Each frame: BeforeFrame after the host polled its events, FrameDelta with the frame
  // time the host measured (the replayed one comes back), AfterFrame after the step and
  // drawing; AfterFrame is false when the run should end.
  void BeforeFrame(engine::World& world);
  float FrameDelta(float dt);
  bool AfterFrame(engine::World& world);
  // After the world heard the quit: ends the recording, syncs the store, puts the
  // journal and the recording in place. Returns the harness's exit status: 0, 2 after
  // a failed scripted tap, 1 after a failed screenshot or an output not put in place.
  int Finish(engine::World& world);

 private:
  int Validate();
  int CheckOutputs();
  int OpenStore();
  int OpenOutputs();
  void StartClock();
  void Run(const Action& action, engine::World& world);
  void Record(Action action, int64_t frame);
  void Fail(const Action& action, const std::string& what, int status);

  Options options_;
  std::string source_;  // the script or replay file, for messages
  std::vector<Action> actions_;
  size_t next_ = 0;
  std::optional<Recording> replay_;
  std::vector<platform::PrefEntry> seeds_;
  int64_t pinnedStart_ = 0;
  int pinnedOffset_ = 0;
  bool pin_ = false;
  std::filesystem::path folder_;
  std::unique_ptr<platform::PrefStore> store_;
  OutputFile journalFile_, recordFile_;
  Recorder recorder_;
  int crashListener_ = 0;
  int64_t frames_ = 0;
  double realElapsed_ = 0;
  std::vector<std::string> pendingShots_;
  Screenshotter shooter_;
  int status_ = 0;
  bool stop_ = false;
  bool stepping_ = false;  // between BeforeFrame and AfterFrame: the world is stepping
  bool finished_ = false;
};

}  // namespace app
