// The veltrax program driven from the command line, as a tester drives it: a scripted
// session recorded, then replayed, must do exactly the same.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "../platform/store/TempFolder.h"
#include "platform/json/Json.h"

namespace {

// GoogleTest builds a fresh fixture for each test, so the files and data folders named through
// Path start out absent and cannot leak from one test to the next.
class HarnessRun : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir.path() / name).string(); }
  // A file that cannot be opened reads as an empty string, so a comparison of two absent files
  // would succeed.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The stream is a temporary: it is flushed and closed at the end of the statement, before a
  // later Run reads the file.
  void Write(const char* name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }
  // Runs veltrax; returns its exit status, stderr in `err`.
  int Run(const std::string& args, std::string& err) const {
    // std::system hands back just a status, so the shell sends stderr to a file that is read once
    // the program has ended.
    const std::string cmd = std::string(VELTRAX_EXE) + " --headless " + args + " 2> " + Path("stderr.txt") + " > /dev/null";
    const int raw = std::system(cmd.c_str());
    err = Read(Path("stderr.txt"));
    // A program killed by a signal has no exit status; -1 keeps that apart from the real ones,
    // which lie in 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // The report without what the wall clock measured.
  static platform::Json Report(const std::string& text) {
    platform::Json r = platform::json::Parse(text);
    for (const char* k : {"wallSeconds", "worstFrameMs"}) r.erase(k);
    return r;
  }
  testing_support::TempFolder dir;
};

// Touches, the back key, focus and pause: everything a recording keeps.
constexpr const char* kScript =
    "at 0.2 down 0.5 0.3\n"
    "at 0.5 move 0.6 0.35\n"
    "at 1.0 up\n"
    "at 1.2 back\n"
    "at 1.5 focus out\n"
    "at 1.6 focus in\n"
    "at 2.0 pause\n"
    "at 2.1 resume\n"
    "at 2.5 down 100 200\n"
    "at 3 quit\n";

TEST_F(HarnessRun, ReplayDoesWhatTheRecordedSessionDid) {
  Write("s.script", kScript);
  std::string err;
  ASSERT_EQ(Run("--fixed-dt --seed 2 --now 2027-01-04T20:00:00Z --set STARS=40 --data-dir " + Path("d1") +
                    " --script " + Path("s.script") + " --record " + Path("a.rec") + " --journal " + Path("a.jsonl") +
                    " --report " + Path("a.json"),
                err),
            0)
      << err;
  // The second run gets an empty data folder and no seed, clock, fixed step or STARS value, so all
  // of these have to come out of a.rec. Recording again while replaying gives b.rec to hold
  // against it.
  ASSERT_EQ(Run("--data-dir " + Path("d2") + " --replay " + Path("a.rec") + " --record " + Path("b.rec") +
                    " --journal " + Path("b.jsonl") + " --report " + Path("b.json"),
                err),
            0)
      << err;
  const std::string recording = Read(Path("a.rec"));
  EXPECT_NE(recording.find(R"("store":[["STARS","int",40]])"), std::string::npos) << recording;
  EXPECT_NE(recording.find(R"("k":"focus","on":false)"), std::string::npos);
  EXPECT_EQ(Read(Path("b.rec")), recording) << "the replay injected the same events before the same frames";
  EXPECT_EQ(Read(Path("b.jsonl")), Read(Path("a.jsonl")));
  // Stops here if the first run left no report, before Parse is given empty text.
  ASSERT_FALSE(Read(Path("a.json")).empty());
  EXPECT_EQ(Report(Read(Path("b.json"))), Report(Read(Path("a.json"))));
}

TEST_F(HarnessRun, MeasuredFrameTimesReplayExactly) {
  Write("s.script", "at 0 down 10 10\nat 0 up\n");
  std::string err;
  // Without --fixed-dt the frame times are measured, and the recording has to carry them as "dt"
  // entries. The script has no quit, so --frames ends the run.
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

TEST_F(HarnessRun, AScriptedTapOfAMissingElementNamesTheLine) {
  Write("s.script", "# nothing is called that\nat 0.5 tap NoSuchButton\nat 2 quit\n");
  std::string err;
  // The tap stands second in the script, after the comment, hence ":2:" in the message: comments
  // count when places are numbered.
  EXPECT_EQ(Run("--fixed-dt --data-dir " + Path("d") + " --script " + Path("s.script"), err), 2);
  EXPECT_NE(err.find("veltrax: " + Path("s.script") + ":2: tap NoSuchButton: no active UI element has that object name"),
            std::string::npos)
      << err;
}

}  // namespace
