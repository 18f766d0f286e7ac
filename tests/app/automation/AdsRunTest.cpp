// The ads layer in the real program: the simulated networks' outcome and the consent
// answer from the command line, a network order served by the remote configuration,
// and what the journal shows of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/ProgramRun.h"
#include "platform/json/Json.h"
#include "support/ConfigServer.h"

namespace {

using testing_support::ConfigServer;

class AdsRun : public testing_support::ProgramRun {
 protected:
  std::string In(const std::string& name) const { return Path(name.c_str()); }
  // Lines of the journal `name` of `type` whose members equal every pair of `match`.
  int Count(const std::string& name, const char* type, const platform::Json& match = platform::Json::object()) const {
    int n = 0;
    std::istringstream in(Read(In(name)));
    for (std::string line; std::getline(in, line);) {
      const platform::Json j = platform::json::Parse(line);
      if (j.value("type", "") != type) continue;
      bool all = true;
      for (const auto& [key, value] : match.items()) all = all && j.contains(key) && j[key] == value;
      n += all ? 1 : 0;
    }
    return n;
  }
};

// One adapter named twice with every load failing: each failure has nowhere else to
// go, so the loads stay bounded by the start-up preloads plus one per show asked for,
// and the program ends normally.
TEST_F(AdsRun, OneAdapterTwiceWithFailingLoadsMakesBoundedLoadsAndExitsNormally) {
  ConfigServer server(ConfigServer::Mode::Ok, R"({"entries": {"change_ad_network": "Unity,Unity"}})");
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 2 --bot --seconds 120 --ads load-fail --set levelCompleteAdsFrequency=1"
                " --remote-config " + server.url() + " --data-dir " + In("d") + " --journal " + In("j.jsonl"),
                err),
            0)
      << err;
  const platform::Json interstitial = {{"format", "interstitial"}};
  const int loads = Count("j.jsonl", "ad_request", {{"format", "interstitial"}, {"action", "load"}});
  const int shows = Count("j.jsonl", "ad_request", {{"format", "interstitial"}, {"action", "show"}});
  EXPECT_EQ(Count("j.jsonl", "ad_request", {{"format", "interstitial"}, {"network", "Unity"}}),
            Count("j.jsonl", "ad_request", interstitial))
      << "every interstitial request went to the one adapter";
  EXPECT_GE(shows, 1) << "the bot cleared a level and continued";
  EXPECT_GE(loads, 3);
  EXPECT_LE(loads, 3 + shows);
  EXPECT_EQ(Count("j.jsonl", "ad_outcome", {{"format", "interstitial"}, {"result", "loaded"}}), 0);
}

// A session recorded with an ad outcome or a consent answer replays with it: the
// replay's journal is the original's.
TEST_F(AdsRun, TheAdOutcomeAndTheConsentAnswerAreRecordedAndReplayed) {
  struct Case {
    const char* flags;
    const char* kept;    // in the recording's first line
    const char* result;  // of the app-open ad
    int appOpen;         // app-open ads with that result
    bool outcomes;       // whether any ad_outcome is journalled
  } cases[] = {{"--ads skipped", R"("ads":"skipped")", "skipped", 1, true},
               {"--consent decline", R"("consent":"decline")", "completed", 0, false}};
  // On the home screen the game loses and regains focus: an app-open ad follows.
  Write("s.script", "at 1.0 focus out\nat 1.2 focus in\nat 4.0 quit\n");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
    std::string err;
    ASSERT_EQ(Run(std::string("--fixed-dt --seed 2 --set AppOpenAdEnabled=1 ") + c.flags + " --data-dir " + In(a) +
                      " --script " + In("s.script") + " --record " + In(a + ".rec") + " --journal " + In(a + ".jsonl"),
                  err),
              0)
        << err;
    EXPECT_EQ(Count(a + ".jsonl", "ad_outcome", {{"placement", "AppOpenAd"}, {"result", c.result}}), c.appOpen);
    EXPECT_EQ(Count(a + ".jsonl", "ad_outcome") > 0, c.outcomes);
    const std::string recording = Read(In(a + ".rec"));
    EXPECT_NE(recording.substr(0, recording.find('\n')).find(c.kept), std::string::npos) << recording.substr(0, 300);

    ASSERT_EQ(Run("--data-dir " + In(b) + " --replay " + In(a + ".rec") + " --journal " + In(b + ".jsonl"), err), 0)
        << err;
    EXPECT_EQ(Read(In(b + ".jsonl")), Read(In(a + ".jsonl")));
  }
}

}  // namespace
