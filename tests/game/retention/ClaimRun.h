#pragma once
// The real program around a claim: runs with --now, --set and a script in a data folder
// of the case, reads the store it left, and the SIGKILL table: the claim's run killed
// at each frame from just before the claim to a few frames after it, then a start on
// what the kill left that claims again. The store must hold the claim whole or not at
// all after the kill, and exactly one claim after the second run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/PrefStore.h"
#include "support/ProgramRun.h"

namespace game::test {

struct ClaimKill {
  std::string args;         // --now, --set ... (both runs)
  std::string retryArgs;    // added to the second run
  std::string prelude;      // the script's lines before the claim
  std::string claimTap;     // the element whose tap claims
  double claimAt = 2;       // seconds
  std::vector<std::string> keys;       // what the claim changes
  std::vector<std::string> unclaimed;  // their values before it
  std::vector<std::string> claimed;    // and after it
};

class ClaimRun : public testing_support::ProgramRun {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  int Play(const std::string& data, const std::string& args, const std::string& script, std::string& err) {
    const std::string name = data + ".script";
    Write(name.c_str(), script);
    return Run("--fixed-dt --seed 1 --data-dir " + Path(data.c_str()) + " --script " + Path(name.c_str()) + " " + args,
               err);
  }

  // The keys' values as text ("" for a key not there).
  std::vector<std::string> Stored(const std::string& data, const std::vector<std::string>& keys) const {
    std::unique_ptr<platform::PrefStore> store = platform::PrefStore::Open(Path(data.c_str()));
    std::vector<std::string> out;
    for (const std::string& key : keys) {
      std::string value;
      for (const platform::PrefEntry& e : store->Entries())
        if (e.key == key) value = std::visit([](const auto& v) { return Text(v); }, e.value);
      out.push_back(value);
    }
    return out;
  }

  void KillAtEveryFrame(const ClaimKill& c) {
    for (int frame = -1; frame <= 4; ++frame) {
      SCOPED_TRACE("killed " + std::to_string(frame) + " frames after the claim");
      const std::string data = "kill" + std::to_string(frame + 1);
      // Frame 0: the kill comes right after the claim's tap, in the claim's own frame.
      const double at = c.claimAt + frame * kFrame + (frame < 0 ? 0 : frame * 1e-4);
      const std::string kill = "at " + std::to_string(at) + " kill\n";
      const std::string claim = "at " + std::to_string(c.claimAt) + " tap " + c.claimTap + "\n";
      std::string err;
      // The shell reports a child killed by signal 9 as 128 + 9.
      EXPECT_EQ(Play(data, c.args, c.prelude + (frame < 0 ? kill + claim : claim + kill), err), 137) << err;
      const std::vector<std::string> left = Stored(data, c.keys);
      // Killed within the claim's frame it never committed; from the second frame on it
      // had; the frame right after the claim may be either.
      if (frame == 1) {
        EXPECT_TRUE(left == c.unclaimed || left == c.claimed) << Joined(left);
      } else {
        EXPECT_EQ(left, frame <= 0 ? c.unclaimed : c.claimed) << Joined(left);
      }
      ASSERT_EQ(Play(data, c.args + c.retryArgs, c.prelude + claim + "at " + std::to_string(c.claimAt + 1) + " quit\n", err), 0)
          << err;
      EXPECT_EQ(Stored(data, c.keys), c.claimed) << "one claim, never two";
    }
  }

  static std::string Text(const std::string& v) { return v; }
  template <class T>
  static std::string Text(T v) {
    return std::to_string(v);
  }
  static std::string Joined(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += v + " | ";
    return out;
  }
};

}  // namespace game::test
