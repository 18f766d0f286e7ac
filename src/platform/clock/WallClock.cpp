/*
 * Answers time reads from one process-wide state: the system clock by default, or start plus
 * elapsed once pinned. Pin sets elapsed back to zero, so SetElapsed has to follow it, and each
 * call gives the total since the pin, not a step to add.
 */
#include "platform/clock/WallClock.h"

#include <chrono>
#include <ctime>

#include "platform/clock/FileTime.h"

namespace platform {
namespace {

struct State {
  bool pinned = false;
  int64_t start = 0;
  int64_t elapsed = 0;
  int offsetMinutes = 0;
};

State& S() {
  static State state;
  return state;
}

int SystemOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC and includes summer time: 7200 gives 120, -12600 gives
  // -210.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

int64_t WallClock::NowFileTime() {
  const State& s = S();
  if (s.pinned) return s.start + s.elapsed;
  using namespace std::chrono;
  // system_clock counts from 1970 on every platform we build for (C++20).
  const auto sinceUnix = duration_cast<duration<int64_t, std::ratio<1, FileTime::kTicksPerSecond>>>(
      system_clock::now().time_since_epoch());
  return FileTime::kUnixEpoch + sinceUnix.count();
}

int WallClock::utcOffsetMinutes() { return S().pinned ? S().offsetMinutes : SystemOffsetMinutes(); }

bool WallClock::pinned() { return S().pinned; }

void WallClock::UseSystemClock() { S() = State{}; }

void WallClock::Pin(int64_t startFileTime, int utcOffsetMinutes) {
  S() = State{true, startFileTime, 0, utcOffsetMinutes};
}

void WallClock::SetElapsed(int64_t ticks) { S().elapsed = ticks > 0 ? ticks : 0; }

}  // namespace platform
