// The session in process: bad harness input leaves the store alone, --set writes kinds
// durably, and the pinned wall clock moves by exact frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/TempFolder.h"
#include "app/Session.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Prefs.h"

namespace {

using app::Session;
using platform::WallClock;
// Counted in ticks of 100 ns, so one second is 10'000'000.
constexpr int64_t k20h = 134435664000000000;  // 2027-01-04T20:00:00Z

// Keeps two folders apart: data is the session's own data folder, while files holds scripts,
// recordings and outputs, so that an output path there is not refused merely for where it lies.
class SessionTest : public ::testing::Test {
 protected:
  app::Options Base() const {
    app::Options o;
    o.headless = true;
    o.dataDir = data.path().string();
    return o;
  }
  // The temporary stream closes at the end of its statement, so the text is written out before the
  // path is returned.
  std::string Write(const char* name, const std::string& text) const {
    const std::string path = (files.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  testing_support::TempFolder data, files;
};

// Each case spoils one option of an otherwise good start and expects status 2, a single line on
// stderr and the seeded STARS still at 1.
TEST_F(SessionTest, BadHarnessInputStopsBeforeTheStoreIsTouched) {
  {
    // The block closes the store before the sessions below open the same folder.
    auto s = platform::PrefStore::Open(data.path());
    s->SetInt("STARS", 1);
    s->Flush();
  }
  struct Case {
    const char* name;
    // Called after sets has been filled, so a case can add to the list or clear it. The replay
    // case clears it because --replay together with --set is refused for that reason first.
    std::function<void(app::Options&)> spoil;
    std::string error;
  };
  const std::string script = Write("bad.script", "at 1 up\nat 2 wave\n");
  const std::string replay = Write("old.rec", R"({"veltrax_recording":0})");
  const std::string store = (data.path() / "prefs.db").string();
  const std::string link = (files.path() / "link.db").string();
  // Gives the store a second name in another folder, which comparing path texts would not reveal.
  // The link needs prefs.db to exist, so the seeding has to come first.
  std::filesystem::create_hard_link(store, link);
  const std::string shot = Write("shot.script", "at 1 screenshot " + (data.path() / "crash_reports.log").string() + "\n");
  const std::string out = (files.path() / "out.txt").string();
  // The folder "gone" is not created, so this path leads to prefs.lock only once "gone/.." is
  // folded away.
  const std::string lock = (data.path() / "gone" / ".." / "prefs.lock").string();
  const std::string aside = (data.path() / "prefs.db.damaged-20270104-200000").string();
  const std::string atlas = (data.path() / "cache" / "atlas.bin").string();
  const std::string own = ": is one of the game's own files";
  const Case cases[] = {
      {"script", [&](app::Options& o) { o.scriptPath = script; }, script + ":2: unknown action 'wave'"},
      {"missing script", [&](app::Options& o) { o.scriptPath = script + ".gone"; }, script + ".gone: cannot read"},
      {"now", [](app::Options& o) { o.now = "tomorrow"; }, "--now 'tomorrow': expected a time with its zone"},
      {"set", [](app::Options& o) { o.sets.push_back("LEVEL:int=x"); }, "--set 'LEVEL:int=x'"},
      {"replay", [&](app::Options& o) { o.sets.clear(); o.replayPath = replay; }, replay + ":1: recorded with build format 0"},
      {"replay with set", [&](app::Options& o) { o.replayPath = replay; }, "--replay brings its own"},
      // Outputs that would empty the store or the files beside it, or each other.
      {"journal on the store", [&](app::Options& o) { o.journalPath = store; }, "--journal " + store + own},
      {"record on the lock, roundabout", [&](app::Options& o) { o.recordPath = lock; }, "--record " + lock + own},
      {"report through a hard link to the store", [&](app::Options& o) { o.reportPath = link; },
       "--report " + link + own},
      {"journal on a damaged store kept aside", [&](app::Options& o) { o.journalPath = aside; },
       "--journal " + aside + own},
      {"scripted screenshot on the crash log", [&](app::Options& o) { o.scriptPath = shot; },
       "screenshot " + (data.path() / "crash_reports.log").string() + own},
      {"report on the baked sprite atlas", [&](app::Options& o) { o.reportPath = atlas; }, "--report " + atlas + own},
      {"journal on a folder", [&](app::Options& o) { o.journalPath = files.path().string(); },
       "--journal " + files.path().string() + ": is a folder"},
      {"journal and record on one file", [&](app::Options& o) { o.journalPath = o.recordPath = out; },
       "--record " + out + ": is already another output of this run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::Options o = Base();
    // Makes a late refusal visible: had the seeds been written before the bad input was noticed,
    // the store would hold 99.
    o.sets = {"STARS=99"};
    c.spoil(o);
    // Capturing spans the session's destruction too, so a message printed while it shuts down
    // would also count against the one line allowed.
    testing::internal::CaptureStderr();
    {
      Session session;
      EXPECT_EQ(session.Start(o), 2);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Position 0 means the output starts with the message; the text after it is left open.
    EXPECT_EQ(err.find("veltrax: " + c.error), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
    EXPECT_EQ(platform::PrefStore::Open(data.path())->GetInt("STARS", 0), 1);
  }
}

// Without a kind, 120 is stored as an int, but 134435664000000000 does not fit 32 bits and becomes
// a string. A named kind wins over the look of the value, so PlayerName keeps "7" as text.
TEST_F(SessionTest, SetWritesEachKindDurablyBeforeTheGameStarts) {
  app::Options o = Base();
  o.sets = {"STARS=120", "SOUND_KEY:float=0.5", "PlayerName:string=7", "dailyRewardTime=134435664000000000"};
  {
    Session session;
    ASSERT_EQ(session.Start(o), Session::kContinue);
    EXPECT_EQ(platform::Prefs::Current().GetInt("STARS", 0), 120) << "the game reads the seeded store";
  }
  // Opened anew after the session has ended, so the entries come from disk. The indices below
  // follow byte order of the keys, where capitals sort before lower case: PlayerName, SOUND_KEY,
  // STARS, dailyRewardTime.
  auto store = platform::PrefStore::Open(data.path());
  const std::vector<platform::PrefEntry> e = store->Entries();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].key, "PlayerName");
  EXPECT_EQ(e[0].value, platform::PrefValue(std::string("7")));
  EXPECT_EQ(e[1].kind, platform::PrefKind::Float);
  EXPECT_EQ(e[1].value, platform::PrefValue(0.5f));
  EXPECT_EQ(e[2].value, platform::PrefValue(int32_t{120}));
  EXPECT_EQ(e[3].value, platform::PrefValue(std::string("134435664000000000")));
}

TEST_F(SessionTest, NowWithFixedFramesGivesExactInstants) {
  app::Options o = Base();
  // 21:00 at one hour ahead of UTC is 20:00Z, hence k20h and an offset of 60 minutes.
  o.now = "2027-01-04T21:00:00+01:00";
  o.fixedDt = true;
  {
    Session session;
    ASSERT_EQ(session.Start(o), Session::kContinue);
    EXPECT_EQ(WallClock::NowFileTime(), k20h) << "the zone only says how the instant was written";
    EXPECT_EQ(WallClock::utcOffsetMinutes(), 60);
    // The frame counts add up: 60 make 1 s, 30 more make 1.5 s, and one more makes 91/60 s, or
    // 15'166'666 ticks with the fraction dropped. Cutting each frame to 166'666 ticks instead
    // would drift to 15'166'606, so the fractions must carry over.
    const std::pair<int, int64_t> steps[] = {{60, k20h + 10'000'000}, {30, k20h + 15'000'000}, {1, k20h + 15'166'666}};
    for (const auto& [frames, expected] : steps) {
      for (int i = 0; i < frames; ++i) session.FrameDelta(1.0f / Session::kFixedFrameRate);
      EXPECT_EQ(WallClock::NowFileTime(), expected);
    }
    EXPECT_EQ(platform::FileTime::FormatIso8601(WallClock::NowFileTime()), "2027-01-04T20:00:01.5166666Z");
  }
  EXPECT_FALSE(WallClock::pinned()) << "the system clock is back once the session ends";
}

// Without fixedDt the clock follows the deltas passed in: four of 0.25 s make 10'000'000 ticks,
// and 0.1 s adds 1'000'000. As a float 0.1 is slightly too large, but by far less than one tick.
TEST_F(SessionTest, NowWithMeasuredFramesFollowsTheirSum) {
  app::Options o = Base();
  o.now = "2027-01-04T20:00:00Z";
  Session session;
  ASSERT_EQ(session.Start(o), Session::kContinue);
  for (int i = 0; i < 4; ++i) session.FrameDelta(0.25f);
  EXPECT_EQ(WallClock::NowFileTime(), k20h + 10'000'000);
  session.FrameDelta(0.1f);
  EXPECT_EQ(WallClock::NowFileTime(), k20h + 11'000'000);
}

}  // namespace
