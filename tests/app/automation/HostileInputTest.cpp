// Hostile input through the real program: files and values a tester, a damaged disk
// or an attacker may hand the game. Every row must end the run with the status it
// names (no abort, no endless run); an input the game refuses is named on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "ProgramRun.h"
#include "app/Session.h"
#include "app/automation/Script.h"
#include "platform/json/Json.h"

namespace {

class HostileInput : public testing_support::ProgramRun {
 protected:
  // The first line of a recording, for rows that make their own.
  static std::string RecordingHeader() {
    return R"({"veltrax_recording":1,"seed":1,"fixedDt":true,"window":[540,960],"now":"2027-01-04T20:00:00Z",)"
           R"("offline":false,"testMode":false,"demo":false,"autostart":false,"bot":false,"remoteConfig":"",)"
           R"("store":[]})";
  }
};

struct Hostile {
  const char* name;
  // Makes what the row needs in the fixture's folder; returns the command line.
  std::function<std::string()> args;
  int status;
  // The one line a refused input prints (its start), or empty when the run goes on.
  std::string refusal;
  // What else must hold once the run has ended; may be empty.
  std::function<void()> check;
};

TEST_F(HostileInput, EveryRunEndsWithItsStatus) {
  const std::string data = " --data-dir " + Path("data");
  const Hostile rows[] = {
      {"a folder as the script",
       [&] {
         std::filesystem::create_directory(Path("folder.script"));
         return "--script " + Path("folder.script") + data;
       },
       2, Path("folder.script") + ": cannot read the script (not a regular file)", {}},
      {"an endless device as the script", [&] { return "--script /dev/zero" + data; }, 2,
       "/dev/zero: cannot read the script (not a regular file)", {}},
      {"a script too large to be typed",
       [&] {
         Write("big.script", std::string(size_t{app::Script::kMaxMegabytes} * 1024 * 1024, '#') + "\nat 1 quit\n");
         return "--script " + Path("big.script") + data;
       },
       2, Path("big.script") + ": cannot read the script (larger than 1 MB)", {}},
      {"an endless device as the recording", [&] { return "--replay /dev/zero" + data; }, 2,
       "/dev/zero: cannot read the recording (not a regular file)", {}},
      // The bot plays again in the replay; what it did must not be injected a second time.
      {"the recording of a bot session",
       [&] {
         std::string err;
         EXPECT_EQ(Run("--fixed-dt --bot --seed 3 --seconds 20 --data-dir " + Path("d1") + " --record " +
                           Path("a.rec") + " --journal " + Path("a.jsonl") + " --report " + Path("a.json"),
                       err),
                   0)
             << err;
         return "--replay " + Path("a.rec") + " --record " + Path("b.rec") + " --journal " + Path("b.jsonl") +
                " --report " + Path("b.json") + data;
       },
       0, "",
       [&] {
         EXPECT_EQ(Read(Path("b.rec")), Read(Path("a.rec")));
         EXPECT_EQ(Read(Path("b.jsonl")), Read(Path("a.jsonl")));
         const platform::Json recorded = Report(Read(Path("a.json")));
         EXPECT_EQ(recorded["frames"], 1200);
         EXPECT_GT(recorded["levelsCleared"].get<int>(), 0) << "the bot played";
         EXPECT_EQ(Report(Read(Path("b.json"))), recorded);
       }},
      // A replay ends at its recorded end, but no later than any run that ends itself.
      {"a recording that ends at the last frame there is",
       [&] {
         Write("long.rec", RecordingHeader() + "\n" + R"({"f":9223372036854775807,"k":"end"})" + "\n");
         return "--replay " + Path("long.rec") + " --report " + Path("long.json") + data;
       },
       0, "",
       [&] {
         EXPECT_EQ(Report(Read(Path("long.json")))["frames"],
                   static_cast<int64_t>(app::Session::kLongestSeconds) * app::Session::kFixedFrameRate);
       }},
  };
  for (const Hostile& row : rows) {
    SCOPED_TRACE(row.name);
    std::string err;
    EXPECT_EQ(Run(row.args(), err), row.status) << err;
    if (!row.refusal.empty()) {
      EXPECT_EQ(err.rfind("veltrax: " + row.refusal, 0), 0u) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    }
    if (row.check) row.check();
  }
}

}  // namespace
