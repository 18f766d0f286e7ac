#pragma once
// Wall-clock due instants kept in the store, and short real-time countdowns.
//
// A due instant is stored under its key as the decimal text of its UTC file time
// (100 ns ticks since 1601). Being absolute, a due instant comes sooner when the device
// clock is set forward and later when it is set back. A key never written reads as now,
// so a fresh key is due at once; text that is not a file time reads as now too, and is
// reported once per key and text.
//
// Keys in use: "Last_Daily_Reward_Time", "Daily_Reward_Weekly_Refresh_Time",
// "TaskDayTimer", "dailyRewardTime".
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class Behaviour;
}

namespace game {

class Timer {
 public:
  // A span of file-time ticks.
  using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using Task = std::function<void()>;

  // True when the key's instant is now or past.
  static bool IsFreeAvailable(std::string_view key);
  // The key's instant minus now; negative once it has passed.
  static TimeSpan RemindingTimeSpan(std::string_view key);
  // The key's instant as a UTC file time.
  static int64_t NextTime(std::string_view key);
  static void SetNextTime(std::string_view key, int64_t fileTime);
  // Days, hours, minutes and seconds, each at least two digits ("01", "45", "120").
  // A span below zero shows as all "00": a countdown never shows a negative time.
  static std::array<std::string, 4> GetTimeInNumberFormat(TimeSpan span);
  // Runs `task` after `delay` seconds of game time, as a delayed call of `host`.
  static void Schedule(engine::Behaviour& host, float delay, Task task);

  Timer() = default;
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Counts `time` seconds down in real time on `host`, one step per frame, then calls
  // `onTimerEnd`. Restarting replaces a countdown still running; the countdown dies
  // with its host.
  void CalculateWithTime(engine::Behaviour& host, float time, std::function<void()> onTimerEnd);
  void StopCoroutine();
  float remainingTime() const { return _remainingTime; }

 private:
  engine::Coroutine CountDown(std::function<void()> onTimerEnd);

  float _remainingTime = 0;
  engine::Ref<engine::Behaviour> host_;
  engine::CoroutineHandle countdown_{};
};

}  // namespace game
