// The veltrax program driven from the command line, as a tester drives it: a scripted
// session recorded, then replayed, must do exactly the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "support/ProgramRun.h"
#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"

namespace {

class HarnessRun : public testing_support::ProgramRun {};

// The smoke script (press play, hold and move the finger, lift it, lose and regain
// focus, back key twice), then its recording played back: same journal, same report,
// and the replay records exactly the same events.
TEST_F(HarnessRun, SmokeScriptJournalsEveryScreenAndReplaysExactly) {
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 3 --now 2027-01-04T20:00:00Z --set STARS=40 --data-dir " + Path("d1") +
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
  // "frame" counts the frames already stepped: the loading screen hands over after its
  // 1.3 s; the tap due at 2 s comes after frame 120 and the home screen slides away for
  // 0.7 s before the run starts.
  EXPECT_EQ(screens, (std::vector<std::string>{"open Main @79", "switch Gameplay @162", "open Home @661",
                                               "close Home @721"}));
  const platform::Json report = platform::json::Parse(Read(Path("a.json")));
  EXPECT_GT(report["kills"].get<int>(), 0) << "the held finger fired";
  EXPECT_EQ(report["frames"], 781) << "quit at 13 s ends the frame after";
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
// point the tank, held still under the falling rocks, dies at about 8.3 s; the revive
// screen opens about 3 s later and offers its ad for 6 s, so the tap at 14 s has
// room either side. This week's task set is drawn already (a draw at the start would
// change the rocks that fall).
TEST_F(HarnessRun, ALostRunRevivedThroughTheReviveScreen) {
  Write("s.script",
        "at 2 tap PlayButton\n"
        "at 3 down 0.5 0.15\n"
        "at 12.5 ad completed\n"
        "at 14 tap ReviveAdButton\n"
        "at 18 up\n"
        "at 20 quit\n");
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 2 --set HEALTH:int=1 --set TaskDayTimer:string=134441712000000000 "
                "--now 2027-01-04T20:00:00Z --data-dir " + Path("d") +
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
    else if (type != "analytics" && type != "notification") events.push_back(type);
  }
  // The three interstitials are preloaded once the networks have started, during the
  // loading screen. Their loads take equally long, so they may finish in any order
  // within one frame.
  ASSERT_GE(events.size(), 7u);
  std::sort(events.begin() + 3, events.begin() + 6);
  EXPECT_EQ(events, (std::vector<std::string>{"ad_request", "ad_request", "ad_request", "ad Interstitial loaded",
                                              "ad InterstitialForHome loaded", "ad InterstitialForRetry loaded",
                                              "open Main", "switch Gameplay", "death", "open Revive",
                                              "ad_request", "ad RewardedForRevive loaded", "ad RewardedForRevive completed",
                                              "revive", "close Revive"}));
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
  ASSERT_EQ(Run("--fixed-dt --frames 120 --set \"BombNumberJson={broken\" --data-dir " + Path("d") + " --journal " +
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

// A run that stops before it starts leaves the files of an earlier run as they were
// (nothing emptied, nothing half-written beside them) and the store as it was; a run
// that ends puts its files in place.
TEST_F(HarnessRun, OutputsAreReplacedOnlyByARunThatHappened) {
  {
    auto store = platform::PrefStore::Open(Path("d"));
    store->SetInt("STARS", 5);
  }
  const std::string outputs =
      " --journal " + Path("j.jsonl") + " --record " + Path("r.rec") + " --report " + Path("r.json");
  const char* files[] = {"j.jsonl", "r.rec", "r.json"};
  Write("bad.script", "at 1 wave\n");
  struct Stop {
    const char* name;
    std::string args;  // after the outputs: a later option replaces an earlier one
    int status;
    bool secondInstance;
  };
  const Stop stops[] = {
      {"a second instance on the data folder", "", 1, true},
      {"a bad script", " --script " + Path("bad.script"), 2, false},
      {"the store as the recording", " --record " + Path("d") + "/prefs.db", 2, false},
      {"the store's log as the journal", " --journal " + Path("d") + "/prefs.db-wal", 2, false},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    for (const char* f : files) Write(f, "earlier run\n");
    std::unique_ptr<platform::PrefStore> first;
    if (stop.secondInstance) first = platform::PrefStore::Open(Path("d"));
    std::string err;
    EXPECT_EQ(Run("--fixed-dt --frames 1 --data-dir " + Path("d") + outputs + stop.args, err), stop.status) << err;
    first.reset();
    for (const char* f : files) EXPECT_EQ(Read(Path(f)), "earlier run\n") << f;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    EXPECT_EQ(platform::PrefStore::Open(Path("d"))->GetInt("STARS", 0), 5);
  }
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --frames 1 --data-dir " + Path("d") + outputs, err), 0) << err;
  EXPECT_EQ(Read(Path("r.rec")).rfind(R"({"veltrax_recording":)", 0), 0u);
  EXPECT_EQ(Report(Read(Path("r.json")))["frames"], 1);
  EXPECT_NE(Read(Path("j.jsonl")), "earlier run\n");
  for (const char* f : files) EXPECT_FALSE(std::filesystem::exists(Path(f) + ".partial")) << f;
}

}  // namespace
