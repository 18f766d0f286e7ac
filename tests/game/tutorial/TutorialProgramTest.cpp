// First runs of the real program with the tutorial switch on and off: the bot finds its
// way through the intro's attack button, every tutorial writes its flag once, and a
// kill right after the intro has started leaves it done for good.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"
#include "support/ProgramRun.h"

namespace {

// Checked in the switch-off run, where Stored must give -1 for each of them.
constexpr const char* kKeys[] = {"TUTORIAL_1_KEY", "TUTORIAL_3_KEY", "TUTORIAL_7_KEY"};

// Runs the program as a separate process and judges it by what it leaves on disk: the preference
// store and the journal.
class TutorialRun : public testing_support::ProgramRun {
 protected:
  // `data` names both the store directory and the journal beside it, so a second Play with the
  // same name starts from the flags the first one stored. The fixed step and the seed keep runs
  // repeatable.
  int Play(const std::string& data, const std::string& args, std::string& err) {
    return Run("--fixed-dt --seed 1 --data-dir " + Path(data.c_str()) + " --journal " + Path((data + ".jsonl").c_str()) +
                   " " + args,
               err);
  }
  int PlayScript(const std::string& data, const std::string& args, const std::string& script, std::string& err) {
    const std::string name = data + ".script";
    Write(name.c_str(), script);
    return Play(data, args + " --script " + Path(name.c_str()), err);
  }
  // The integer stored under `key`, or -1 when the key is not there.
  int Stored(const std::string& data, const std::string& key) const {
    // Opened only after the program has ended, so this reads what reached the disk. A key that
    // holds something other than an int32 also gives -1.
    std::unique_ptr<platform::PrefStore> store = platform::PrefStore::Open(Path(data.c_str()));
    for (const platform::PrefEntry& e : store->Entries())
      if (e.key == key)
        if (const auto* v = std::get_if<int32_t>(&e.value)) return *v;
    return -1;
  }
  // The "coin_count" of every "tutorial_panel" event of the run's journal, in order.
  std::vector<int> TutorialShows(const std::string& data) const {
    std::vector<int> coins;
    std::istringstream in(Read(Path((data + ".jsonl").c_str())));
    for (std::string line; std::getline(in, line);) {
      // The journal holds one JSON value per line. A missing field falls back to its default, so
      // other kinds of event are passed over.
      const platform::Json j = platform::json::Parse(line);
      if (j.value("type", "") == "analytics" && j.value("name", "") == "tutorial_panel")
        coins.push_back(j["params"].value("coin_count", -1));
    }
    return coins;
  }
};

TEST_F(TutorialRun, TheBotPlaysThroughTheTutorialsOnAFreshStore) {
  std::string err;
  ASSERT_EQ(Play("on", "--bot --seconds 300 --set EnableTutorial=1 --report " + Path("on.json"), err), 0) << err;
  EXPECT_EQ(Stored("on", "TUTORIAL_1_KEY"), 1);
  EXPECT_EQ(Stored("on", "TUTORIAL_3_KEY"), 1);
  const platform::Json report = platform::json::Parse(Read(Path("on.json")));
  EXPECT_GE(report.value("level", 0), 3) << "the intro led into play and play went on";
  const std::vector<int> shows = TutorialShows("on");
  // Must stop the test when too few events came, as front() on an empty vector is undefined.
  ASSERT_GE(shows.size(), 2u) << "the intro and the powerup tutorial";
  EXPECT_EQ(shows.front(), 500) << "the intro is shown on the starting balance";
}

TEST_F(TutorialRun, WithTheSwitchOffNoTutorialRunsAndNoFlagIsWritten) {
  std::string err;
  ASSERT_EQ(Play("off", "--bot --seconds 120 --set EnableTutorial=0", err), 0) << err;
  // -1 rather than 0, because a flag written as 0 would still be a write.
  for (const char* key : kKeys) EXPECT_EQ(Stored("off", key), -1) << key;
  EXPECT_TRUE(TutorialShows("off").empty());
}

TEST_F(TutorialRun, AKillDuringTheIntroLeavesItDoneAndTheNextStartSkipsIt) {
  std::string err;
  // 137 is 128 + 9, the usual status for a process ended by SIGKILL, so no orderly shutdown could
  // have saved the flag.
  EXPECT_EQ(PlayScript("kill", "--set EnableTutorial=1", "at 2 kill\n", err), 137) << err;
  // Checked before the second run, which could otherwise have written the flag itself.
  ASSERT_EQ(Stored("kill", "TUTORIAL_1_KEY"), 1) << "the flag is written as the intro starts";
  ASSERT_EQ(PlayScript("kill", "--set EnableTutorial=1", "at 20 quit\n", err), 0) << err;
  EXPECT_EQ(Stored("kill", "TUTORIAL_1_KEY"), 1);
  EXPECT_TRUE(TutorialShows("kill").empty()) << "no intro the second time";
}

TEST_F(TutorialRun, AReturningPlayerPastLevelOneGetsTheUpgradeTutorialAtHome) {
  std::string err;
  // The intro's flag is preset so that the intro stays out of the way, and the saved state puts
  // the player at level 3. The single quotes keep the JSON, double quotes included, in one
  // argument.
  ASSERT_EQ(PlayScript("home",
                       "--set EnableTutorial=1 --set TUTORIAL_1_KEY=1 "
                       "--set 'SAVED_STATE:string={\"level\":3,\"health\":2,\"score\":0,\"scoreEarnedByBoss\":0}'",
                       "at 5 quit\n", err),
            0)
      << err;
  EXPECT_EQ(Stored("home", "TUTORIAL_7_KEY"), 1);
  // Exactly one panel: the upgrade tutorial came without the intro before it.
  EXPECT_EQ(TutorialShows("home").size(), 1u);
}

}  // namespace
