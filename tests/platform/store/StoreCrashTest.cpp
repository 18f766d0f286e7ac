// The store against a process that dies at any instant: a child writes one consistent
// "frame" of keys per flush and is killed with SIGKILL at random moments. After every
// kill the store must open cleanly, hold all keys of one frame (or none), and never go
// back to an earlier frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/CrashReporter.h"
#include "platform/store/PrefStore.h"
#include "support/TempFolder.h"

namespace {

using platform::PrefStore;

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of the child's stdout
};

Child Spawn(const std::filesystem::path& folder) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(VELTRAX_CRASH_CHILD, VELTRAX_CRASH_CHILD, folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Blocks until the child has flushed once (it holds the store then).
bool WaitReady(const Child& c) {
  char buf[8] = {};
  return read(c.out, buf, sizeof buf) > 0;
}

void Kill(Child& c) {
  kill(c.pid, SIGKILL);
  int status = 0;
  waitpid(c.pid, &status, 0);
  close(c.out);
  c.pid = -1;
}

// Returns the frame the store holds (0 for none), failing the test when the keys do not
// all belong to it.
int32_t CheckConsistentFrame(const PrefStore& store) {
  const int32_t frame = store.GetInt("counter", 0);
  if (frame == 0) {
    EXPECT_EQ(store.Entries().size(), 0u);
    return 0;
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(store.GetInt("int" + std::to_string(k), -1), frame * 10 + k) << "frame " << frame;
  EXPECT_EQ(store.GetFloat("float", -1), static_cast<float>(frame) * 0.5f);
  EXPECT_EQ(store.GetString("text", ""), "frame " + std::to_string(frame) + std::string(static_cast<size_t>(frame % 97), '.'));
  EXPECT_EQ(store.Entries().size(), 9u);
  return frame;
}

TEST(StoreCrashTest, KilledWriterLeavesAConsistentFrameAndNeverGoesBack) {
  testing_support::TempFolder dir;
  engine::CrashReporter::ClearEntries();
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 30000);

  int32_t last = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child child = Spawn(dir.path());
    ASSERT_GT(child.pid, 0);
    // Half the rounds kill during start-up (open, first transaction), half mid-run.
    if (round % 2 == 1) {
      ASSERT_TRUE(WaitReady(child));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    Kill(child);

    auto store = PrefStore::Open(dir.path());
    ASSERT_TRUE(store->IsPersistent());
    const int32_t frame = CheckConsistentFrame(*store);
    EXPECT_GE(frame, last);
    if (round % 2 == 1) {
      EXPECT_GT(frame, 0);
    }
    last = frame;
  }
  EXPECT_GT(last, 0);
  EXPECT_TRUE(engine::CrashReporter::Entries().empty()) << engine::CrashReporter::Entries().front().message;
}

TEST(StoreCrashTest, SecondProcessIsRefusedWhileTheFirstRuns) {
  testing_support::TempFolder dir;
  Child child = Spawn(dir.path());
  ASSERT_GT(child.pid, 0);
  ASSERT_TRUE(WaitReady(child));
  EXPECT_THROW(PrefStore::Open(dir.path()), platform::PrefStoreLockedError);
  Kill(child);
  // The lock dies with its holder.
  EXPECT_NO_THROW(PrefStore::Open(dir.path()));
}

}  // namespace
