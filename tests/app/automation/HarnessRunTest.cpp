// The veltrax program driven from the command line, as a tester drives it: a scripted
// session recorded, then replayed, must do exactly the same.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/TempFolder.h"
#include "platform/json/Json.h"

namespace {

class HarnessRun : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir.path() / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const char* name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }
  // Runs veltrax; returns its exit status, stderr in `err`.
  int Run(const std::string& args, std::string& err) const {
    const std::string cmd = std::string(VELTRAX_EXE) + " --headless " + args + " 2> " + Path("stderr.txt") + " > /dev/null";
    const int raw = std::system(cmd.c_str());
    err = Read(Path("stderr.txt"));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // The report without what the wall clock measured.
  static platform::Json Report(const std::string& text) {
    platform::Json r = platform::json::Parse(text);
    for (const char* k : {"wallSeconds", "worstFrameMs", "peakResidentMb"}) r.erase(k);
    return r;
  }
  testing_support::TempFolder dir;
};

// The smoke script (press play, hold and move the finger, lift it, lose and regain
// focus, back key twice), then its recording played back: same journal, same report,
// and the replay records exactly the same events.
TEST_F(HarnessRun, SmokeScriptJournalsEveryScreenAndReplaysExactly) {
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 2 --now 2027-01-04T20:00:00Z --set STARS=40 --data-dir " + Path("d1") +
                    " --script " VELTRAX_EXAMPLES "/smoke.script --record " + Path("a.rec") + " --journal " +
                    Path("a.jsonl") + " --report " + Path("a.json"),
                err),
            0)
      << err;
  std::vector<std::string> screens;
  std::istringstream journal(Read(Path("a.jsonl")));
  for (std::string line; std::getline(journal, line);) {
    const platform::Json j = platform::json::Parse(line);
    if (j["type"] == "screen")
      screens.push_back(j["action"].get<std::string>() + " " + j["menu"].get<std::string>() + " @" +
                        std::to_string(j["frame"].get<int>()));
  }
  // "frame" counts the frames already stepped: the tap due at 1 s comes after frame 60.
  EXPECT_EQ(screens, (std::vector<std::string>{"open Main @1", "switch Gameplay @60", "open Home @601",
                                               "close Home @661"}));
  const platform::Json report = platform::json::Parse(Read(Path("a.json")));
  EXPECT_GT(report["kills"].get<int>(), 0) << "the held finger fired";
  EXPECT_EQ(report["frames"], 721) << "quit at 12 s ends the frame after";
  EXPECT_EQ(report["store"]["STARS"], (platform::Json{{"kind", "int"}, {"value", report["stars"]}}))
      << "the seeded key, as the game left it at exit";

  ASSERT_EQ(Run("--data-dir " + Path("d2") + " --replay " + Path("a.rec") + " --record " + Path("b.rec") +
                    " --journal " + Path("b.jsonl") + " --report " + Path("b.json"),
                err),
            0)
      << err;
  const std::string recording = Read(Path("a.rec"));
  EXPECT_NE(recording.find(R"(["STARS","int",40])"), std::string::npos) << recording;
  EXPECT_NE(recording.find(R"("k":"tap","name":"PlayButton")"), std::string::npos);
  EXPECT_NE(recording.find(R"("k":"focus","on":false)"), std::string::npos);
  EXPECT_EQ(Read(Path("b.rec")), recording) << "the replay injected the same events before the same frames";
  EXPECT_EQ(Read(Path("b.jsonl")), Read(Path("a.jsonl")));
  EXPECT_EQ(Report(Read(Path("b.json"))), Report(report.dump()));
}

// A run lost and revived through the revive screen's ad button: with seed 2 and one hit
// point the tank, held still under the falling rocks, dies at about 6.7 s; the revive
// screen opens about 3 s later and offers its ad for 6 s, so the tap at 12.5 s has
// room either side.
TEST_F(HarnessRun, ALostRunRevivedThroughTheReviveScreen) {
  Write("s.script",
        "at 1 tap PlayButton\n"
        "at 2 down 0.5 0.15\n"
        "at 11 ad completed\n"
        "at 12.5 tap ReviveAdButton\n"
        "at 16 up\n"
        "at 18 quit\n");
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 2 --set HEALTH:int=1 --now 2027-01-04T20:00:00Z --data-dir " + Path("d") +
                    " --script " +
                    Path("s.script") + " --journal " + Path("j.jsonl"),
                err),
            0)
      << err;
  std::vector<std::string> events;
  std::istringstream journal(Read(Path("j.jsonl")));
  for (std::string line; std::getline(journal, line);) {
    const platform::Json j = platform::json::Parse(line);
    const std::string type = j["type"];
    if (type == "screen") events.push_back(j["action"].get<std::string>() + " " + j["menu"].get<std::string>());
    else if (type == "ad_outcome") events.push_back("ad " + j["placement"].get<std::string>() + " " + j["result"].get<std::string>());
    else if (type != "analytics") events.push_back(type);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"open Main", "switch Gameplay", "death", "open Revive", "ad_request",
                                              "ad RewardedForRevive completed", "revive", "close Revive"}));
}

TEST_F(HarnessRun, MeasuredFrameTimesReplayExactly) {
  Write("s.script", "at 0 down 10 10\nat 0 up\n");
  std::string err;
  ASSERT_EQ(Run("--frames 120 --data-dir " + Path("d1") + " --script " + Path("s.script") + " --record " +
                    Path("a.rec") + " --report " + Path("a.json"),
                err),
            0)
      << err;
  ASSERT_EQ(Run("--data-dir " + Path("d2") + " --replay " + Path("a.rec") + " --record " + Path("b.rec") +
                    " --report " + Path("b.json"),
                err),
            0)
      << err;
  EXPECT_NE(Read(Path("a.rec")).find(R"("k":"dt")"), std::string::npos);
  EXPECT_EQ(Read(Path("b.rec")), Read(Path("a.rec")));
  EXPECT_EQ(Report(Read(Path("b.json"))), Report(Read(Path("a.json"))));
}

// A tester seeds a broken level document: the game falls back and goes on, and the
// crash reporter's entry reaches both the journal and the data folder's report file.
TEST_F(HarnessRun, CrashReporterEntriesReachTheJournalAndTheDataFolder) {
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --frames 30 --set \"BombNumberJson={broken\" --data-dir " + Path("d") + " --journal " +
                    Path("j.jsonl"),
                err),
            0)
      << err;
  bool journalled = false;
  std::istringstream journal(Read(Path("j.jsonl")));
  for (std::string line; std::getline(journal, line);) {
    const platform::Json j = platform::json::Parse(line);
    journalled = journalled || (j["type"] == "crash" && j["context"] == "BombNumberJson");
  }
  EXPECT_TRUE(journalled) << Read(Path("j.jsonl"));
  EXPECT_NE(Read(Path("d") + "/crash_reports.log").find("BombNumberJson"), std::string::npos);
}

TEST_F(HarnessRun, AScriptedTapOfAMissingElementNamesTheLine) {
  Write("s.script", "# nothing is called that\nat 0.5 tap NoSuchButton\nat 2 quit\n");
  std::string err;
  EXPECT_EQ(Run("--fixed-dt --data-dir " + Path("d") + " --script " + Path("s.script"), err), 2);
  EXPECT_NE(err.find("veltrax: " + Path("s.script") + ":2: tap NoSuchButton: no active UI element has that object name"),
            std::string::npos)
      << err;
}

}  // namespace
