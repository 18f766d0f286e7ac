#pragma once
// The wall clock every date-and-time read of the game goes through (daily reward,
// tasks, free gift, notifications, timer keys). By default it is the system clock.
// Pinned (--now, recordings, replays), it starts at a given instant and moves only
// when the host says how much time has passed, so every read within a frame agrees
// and a replay reads exactly the instants the recorded session read.
#include <cstdint>

namespace platform {

class WallClock {
 public:
  // Now, UTC, as a file time (see FileTime).
  static int64_t NowFileTime();
  // The offset of local time from UTC: the pinned zone, or the machine's own.
  static int utcOffsetMinutes();
  static bool pinned();

  static void UseSystemClock();
  static void Pin(int64_t startFileTime, int utcOffsetMinutes);
  // Pinned only: time since the pin, in file-time ticks (never negative).
  static void SetElapsed(int64_t ticks);
};

}  // namespace platform
