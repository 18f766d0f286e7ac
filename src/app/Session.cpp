#include "app/Session.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "app/automation/AppStateWatcher.h"
#include "app/automation/Script.h"
#include "app/automation/StoreReport.h"
#include "app/automation/StoreSeed.h"
#include "engine/CrashReporter.h"
#include "engine/World.h"
#include "platform/DataFolder.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/journal/Journal.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/store/Prefs.h"
#include "render/Screen.h"
#include "render/SpriteAtlas.h"
#include "ui/EventSystem.h"

namespace app {
namespace {

using platform::FileTime;
using platform::Input;

int Say(int status, const std::string& what) {
  std::fprintf(stderr, "veltrax: %s\n", what.c_str());
  return status;
}

const char* TapFailure(ui::TapResult r) {
  switch (r) {
    case ui::TapResult::NotFound: return "no active UI element has that object name";
    case ui::TapResult::NotVisible: return "the element is not on the screen";
    case ui::TapResult::Blocked: return "something else covers the element (see the log)";
    case ui::TapResult::Tapped: break;
  }
  return "";
}

}  // namespace

Session::Session() = default;

Session::~Session() {
  Input::SetObserver({});
  if (crashListener_) engine::CrashReporter::RemoveListener(crashListener_);
  if (store_) {
    store_->Flush(platform::FlushMode::Sync);
    platform::Prefs::Bind(nullptr);
  }
  platform::Journal::Close();
  recorder_.Close();
  // A run that never reached its end (it could not start) leaves the files of an
  // earlier run as they were.
  if (!finished_) {
    journalFile_.Discard();
    recordFile_.Discard();
  }
  platform::WallClock::UseSystemClock();
  platform::ScriptedAdOutcomes::Clear();
  platform::LocalNotifications::Reset();
}

int Session::Start(const Options& given) {
  options_ = given;
  if (int status = Validate(); status != kContinue) return status;
  if (int status = CheckOutputs(); status != kContinue) return status;
  if (int status = OpenStore(); status != kContinue) return status;
  if (int status = OpenOutputs(); status != kContinue) return status;
  if (!replay_) {
    StoreSeed::Apply(seeds_, *store_);
    store_->Flush(platform::FlushMode::Sync);
  }
  StartClock();
  // A replay keeps its reminders in memory: it must leave the data folder as it was.
  platform::LocalNotifications::Open(replay_ ? std::filesystem::path() : folder_ / platform::DataFolder::kNotificationsName);
  if (!options_.journalPath.empty())
    crashListener_ = engine::CrashReporter::AddListener([](const engine::CrashReporter::Entry& e) {
      platform::Journal::Write("crash", {{"context", e.context}, {"message", e.message}});
    });
  if (recorder_.isOpen()) {
    RecordingSettings s{options_.seedGiven ? options_.seed : 1, options_.fixedDt, options_.windowWidth,
                        options_.windowHeight, FileTime::FormatIso8601(pinnedStart_, pinnedOffset_), options_.offline,
                        options_.testMode, options_.demo, options_.autostart, options_.bot, options_.remoteConfigUrl,
                        options_.ads,  options_.consent,     store_->Entries()};
    s.botProfile = options_.botProfile;
    recorder_.WriteSettings(s);
    Input::SetObserver([this](const platform::InputEvent& e) {
      Action a;
      a.kind = Action::Kind::Input;
      a.input = e;
      const engine::World* w = engine::World::Current();
      Record(a, w ? w->time().frameCount : 0);
    });
  }
  if (options_.offline) platform::Device::SetOffline(true);
  return kContinue;
}

// Everything that can be wrong with the harness inputs is found here, before the store
// is opened, so a typo never leaves a half-seeded store behind.
int Session::Validate() {
  const Options& o = options_;
  // A replay may be recorded again (the copy must match the original), but it brings
  // its own input, clock and store.
  if (!o.replayPath.empty() && (!o.scriptPath.empty() || !o.now.empty() || !o.sets.empty()))
    return Say(2, "--replay brings its own input, clock and store; it cannot be combined with --script, --now or --set");
  if (!o.now.empty()) {
    auto instant = FileTime::ParseIso8601(o.now);
    if (!instant)
      return Say(2, "--now '" + o.now + "': expected a time with its zone, such as 2027-01-04T20:00:00Z or "
                    "2027-01-04T21:00:00+01:00");
    pin_ = true;
    pinnedStart_ = instant->ticks;
    pinnedOffset_ = instant->utcOffsetMinutes;
  }
  StoreSeed::Parsed seeds = StoreSeed::Parse(o.sets);
  if (!seeds.error.empty()) return Say(2, seeds.error);
  seeds_ = std::move(seeds.entries);
  if (!o.scriptPath.empty()) {
    Script::Parsed script = Script::Load(o.scriptPath);
    if (!script.error.empty()) return Say(2, script.error);
    actions_ = std::move(script.actions);
    source_ = o.scriptPath;
  }
  if (!o.replayPath.empty()) {
    Recording::Loaded loaded = Recording::Load(o.replayPath);
    if (!loaded.error.empty()) return Say(2, loaded.error);
    auto instant = FileTime::ParseIso8601(loaded.recording.settings.now);
    if (!instant) return Say(2, o.replayPath + ":1: member \"now\" is not a time with its zone");
    pin_ = true;
    pinnedStart_ = instant->ticks;
    pinnedOffset_ = instant->utcOffsetMinutes;
    replay_ = std::move(loaded.recording);
    // Read from the kept copy: the loaded one was moved from and its texts are gone.
    const RecordingSettings& s = replay_->settings;
    actions_ = replay_->actions;
    source_ = o.replayPath;
    Options& r = options_;
    r.seed = s.seed;
    r.seedGiven = true;
    r.fixedDt = s.fixedDt;
    r.windowWidth = s.windowWidth;
    r.windowHeight = s.windowHeight;
    r.offline = s.offline;
    r.testMode = s.testMode;
    r.demo = s.demo;
    r.autostart = s.autostart;
    r.bot = s.bot;
    r.botProfile = s.botProfile;
    r.remoteConfigUrl = s.remoteConfigUrl;
    r.ads = s.ads;
    r.consent = s.consent;
  }
  return kContinue;
}

int Session::CheckOutputs() {
  try {
    folder_ = platform::DataFolder::Resolve(options_.dataDir);
  } catch (const std::runtime_error& e) {
    return Say(1, e.what());
  }
  const Options& o = options_;
  std::vector<OutputFile::Named> outputs = {{"--journal", o.journalPath},
                                            {"--record", o.recordPath},
                                            {"--report", o.reportPath},
                                            {"--screenshot", o.screenshotPath}};
  for (const Action& a : actions_)
    if (a.kind == Action::Kind::Screenshot) outputs.push_back({"screenshot", a.text});
  if (std::string refusal = OutputFile::Refusal(outputs, folder_); !refusal.empty()) return Say(2, refusal);
  return kContinue;
}

// After the store is ours: a second instance stops at the lock, before it has touched
// the files of the first.
int Session::OpenOutputs() {
  std::string error;
  if (!options_.journalPath.empty()) {
    journalFile_ = OutputFile(options_.journalPath);
    if (!platform::Journal::Open(journalFile_.writePath(), error)) return Say(2, error);
  }
  if (!options_.recordPath.empty()) {
    recordFile_ = OutputFile(options_.recordPath);
    if (!recorder_.Open(recordFile_.writePath(), error)) return Say(2, error);
  }
  return kContinue;
}

int Session::OpenStore() {
  const std::filesystem::path& folder = folder_;
  if (replay_) {
    // A replay starts from the store the recorded session found, exactly, and leaves
    // the saves in the data folder alone.
    store_ = platform::PrefStore::InMemory();
    StoreSeed::Apply(replay_->settings.store, *store_);
  } else {
    try {
      store_ = platform::PrefStore::Open(folder);
    } catch (const platform::PrefStoreLockedError&) {
      return Say(1, "another Veltrax is running with the data folder " + folder.string() + "; close it first");
    }
  }
  platform::Prefs::Bind(store_.get());
  engine::CrashReporter::SetReportFile((folder / platform::DataFolder::kCrashLogName).string());
  // A replay leaves the data folder as it found it.
  if (!replay_) render::SpriteAtlas::Default().UseCache(folder / platform::DataFolder::kCacheFolder / "atlas.bin");
  return kContinue;
}

// A recording pins the clock too (at the real start when --now is absent), so the
// replay reads exactly the instants the session read.
void Session::StartClock() {
  if (!pin_ && recorder_.isOpen()) {
    pin_ = true;
    pinnedStart_ = platform::WallClock::NowFileTime();
    pinnedOffset_ = platform::WallClock::utcOffsetMinutes();
  }
  if (pin_) platform::WallClock::Pin(pinnedStart_, pinnedOffset_);
  else platform::WallClock::UseSystemClock();
}

void Session::Attach(engine::World& world) {
  world.Assemble([&] {
    engine::GameObject* go = world.CreateGameObject("AppStateWatcher");
    go->SetDontDestroyOnLoad(true);
    auto* watcher = go->AddComponent<AppStateWatcher>();
    watcher->onPause = [this](bool paused) {
      if (paused) store_->Flush(platform::FlushMode::Sync);
      Action a;
      a.kind = Action::Kind::Pause;
      a.on = paused;
      Record(a, engine::World::Get().time().frameCount);
    };
    watcher->onFocus = [this](bool focused) {
      Action a;
      a.kind = Action::Kind::Focus;
      a.on = focused;
      Record(a, engine::World::Get().time().frameCount);
    };
    watcher->onQuit = [this] { store_->Flush(platform::FlushMode::Sync); };
  });
}

double Session::HeadlessLimit() const {
  if (replay_ && replay_->endFrame >= 0) return kLongestSeconds;
  for (const Action& a : actions_)
    if (a.kind == Action::Kind::Quit) return kLongestSeconds;
  return kUnendedSeconds;
}

bool Session::WantsScreenshots() const {
  for (const Action& a : actions_)
    if (a.kind == Action::Kind::Screenshot) return true;
  return false;
}

void Session::BeforeFrame(engine::World& world) {
  const engine::TimeState& t = world.time();
  while (!stop_ && next_ < actions_.size()) {
    const Action& a = actions_[next_];
    // Script times are met by the first frame that starts at or after them.
    const bool due = replay_ ? a.frame <= t.frameCount : a.at <= t.unscaledTime + 1e-9;
    if (!due) break;
    ++next_;
    Run(a, world);
  }
  Input::BeginFrame();
  stepping_ = true;
}

float Session::FrameDelta(float dt) {
  if (replay_ && !replay_->settings.fixedDt && frames_ < static_cast<int64_t>(replay_->frameTimes.size()))
    dt = replay_->frameTimes[static_cast<size_t>(frames_)];
  if (recorder_.isOpen() && !options_.fixedDt) recorder_.FrameTime(frames_, dt);
  ++frames_;
  realElapsed_ += dt;
  if (pin_) {
    // Fixed frames are exact fractions of a second; measured ones are summed.
    const int64_t ticks = options_.fixedDt ? frames_ * FileTime::kTicksPerSecond / kFixedFrameRate
                                           : std::llround(realElapsed_ * FileTime::kTicksPerSecond);
    platform::WallClock::SetElapsed(ticks);
  }
  return dt;
}

bool Session::AfterFrame(engine::World& world) {
  stepping_ = false;
  Input::EndFrame();
  for (const std::string& path : pendingShots_)
    if (!shooter_ || !shooter_(path)) status_ = status_ ? status_ : Say(1, "could not save the screenshot " + path);
  pendingShots_.clear();
  if (store_->IsDirty()) store_->Flush();
  if (replay_ && replay_->endFrame >= 0 && world.time().frameCount >= replay_->endFrame) return false;
  return !stop_ && !platform::Device::quitRequested();
}

int Session::Finish(engine::World& world) {
  // The end is the recording's last line: what the world's teardown does after it
  // (the bot lifting its finger) is not input, and the replay's teardown does it again.
  if (recorder_.isOpen()) recorder_.End(world.time().frameCount);
  recorder_.Close();
  platform::Journal::Close();
  finished_ = true;
  store_->Flush(platform::FlushMode::Sync);
  if (!options_.reportPath.empty()) StoreReport::Keep(*store_);
  for (OutputFile* file : {&journalFile_, &recordFile_})
    if (std::string error; !file->Commit(error)) status_ = status_ ? status_ : Say(1, error);
  return status_;
}

void Session::Run(const Action& a, engine::World& world) {
  const float w = static_cast<float>(render::Screen::width()), h = static_cast<float>(render::Screen::height());
  const float x = a.xFraction ? a.x * w : a.x, y = a.yFraction ? a.y * h : a.y;
  switch (a.kind) {
    case Action::Kind::Tap: {
      ui::EventSystem* events = ui::EventSystem::Current();
      const ui::TapResult r = events ? events->Tap(a.text) : ui::TapResult::NotFound;
      if (r != ui::TapResult::Tapped) return Fail(a, "tap " + a.text + ": " + TapFailure(r), 2);
      Record(a, world.time().frameCount);
      break;
    }
    case Action::Kind::Down: Input::InjectPointer(platform::PointerPhase::Down, x, y); break;
    case Action::Kind::Move: Input::InjectPointer(platform::PointerPhase::Move, x, y); break;
    case Action::Kind::Up: Input::InjectPointer(platform::PointerPhase::Up, Input::mousePosition().x, Input::mousePosition().y); break;
    case Action::Kind::Back: Input::InjectBack(); break;
    case Action::Kind::Focus:
    case Action::Kind::Pause: {
      // Losing the window or going to the background lifts what is held, as the window
      // host does (a replay has that release in its input already).
      const bool leaving = a.kind == Action::Kind::Focus ? !a.on : a.on;
      if (leaving && !replay_) Input::InjectReleaseAll();
      if (a.kind == Action::Kind::Focus) world.SendApplicationFocus(a.on);
      else world.SendApplicationPause(a.on);
      break;
    }
    case Action::Kind::Offline:
      platform::Device::SetOffline(a.on);
      Record(a, world.time().frameCount);
      break;
    case Action::Kind::Ad:
      platform::ScriptedAdOutcomes::Push(a.ad);
      Record(a, world.time().frameCount);
      break;
    case Action::Kind::Screenshot: pendingShots_.push_back(a.text); break;
    case Action::Kind::Quit: platform::Device::Quit(); break;
    case Action::Kind::Kill: std::raise(SIGKILL); break;
    case Action::Kind::Input: Input::Inject(a.input); break;
  }
}

void Session::Record(Action action, int64_t frame) {
  // The game's own code (the bot) acts again in the replay; only outside input is kept.
  if (!recorder_.isOpen() || stepping_) return;
  action.frame = frame;
  recorder_.Add(action);
}

void Session::Fail(const Action& a, const std::string& what, int status) {
  Say(status, source_ + ":" + std::to_string(a.line) + ": " + what);
  status_ = status;
  stop_ = true;
}

}  // namespace app
