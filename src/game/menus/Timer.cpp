/*
 * Keeps due instants as text in the preference store and compares them with the wall clock;
 * separately, it runs a countdown as a coroutine on a host behaviour. RemindingTimeSpan and
 * IsFreeAvailable both go through NextTime, so they share its fallback for missing or unreadable
 * keys. The countdown's state lives in the Timer object, and restarting, stopping and destroying
 * all pass through StopCoroutine.
 */
#include "game/menus/Timer.h"

#include <set>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/Time.h"
#include "game/session/PrefAccess.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"

namespace game {

namespace {
// A damaged value is read every frame a countdown shows; one report per key and text
// is enough.
void ReportUnreadable(std::string_view key, const std::string& text) {
  // Kept for the life of the process; emplace fails for a pair already seen, which ends the call
  // before a second report.
  static std::set<std::pair<std::string, std::string>, std::less<>> reported;
  if (!reported.emplace(std::string(key), text).second) return;
  engine::CrashReporter::Record("Timer", "the due time under \"" + std::string(key) + "\" is not a file time: \"" +
                                             text.substr(0, 64) + "\"; it reads as now");
}
}  // namespace

int64_t Timer::NextTime(std::string_view key) {
  const int64_t now = platform::WallClock::NowFileTime();
  const platform::PrefStore& store = platform::Prefs::Current();
  if (!store.HasKey(key)) return now;
  // Countdowns poll this every frame: parse the stored text in place, no copy.
  const std::string_view text = store.PeekString(key).value_or("");
  if (auto ticks = platform::FileTime::FromText(text)) return *ticks;
  ReportUnreadable(key, std::string(text));
  return now;
}

void Timer::SetNextTime(std::string_view key, int64_t fileTime) {
  prefs::SetString(key, platform::FileTime::ToText(fileTime));
}

Timer::TimeSpan Timer::RemindingTimeSpan(std::string_view key) {
  return TimeSpan(NextTime(key) - platform::WallClock::NowFileTime());
}

bool Timer::IsFreeAvailable(std::string_view key) { return RemindingTimeSpan(key) <= TimeSpan::zero(); }

std::array<std::string, 4> Timer::GetTimeInNumberFormat(TimeSpan span) {
  using namespace std::chrono;
  // Fractions of a second are dropped: with 0.9 s left the display already shows "00".
  const int64_t total = span > TimeSpan::zero() ? duration_cast<seconds>(span).count() : 0;
  // Days are not capped, the rest wrap: 93784 s gives 1, 2, 3 and 4, shown as "01", "02", "03",
  // "04".
  const int64_t parts[4] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
  std::array<std::string, 4> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = (parts[i] <= 9 ? "0" : "") + std::to_string(parts[i]);
  return out;
}

void Timer::Schedule(engine::Behaviour& host, float delay, Task task) { host.Invoke(std::move(task), delay); }

// The coroutine works on this object's members, so it must end before they do.
Timer::~Timer() { StopCoroutine(); }

void Timer::CalculateWithTime(engine::Behaviour& host, float time, std::function<void()> onTimerEnd) {
  // Stop first: two running countdowns would both subtract from _remainingTime.
  StopCoroutine();
  _remainingTime = time;
  host_ = &host;
  countdown_ = host.StartCoroutine(CountDown(std::move(onTimerEnd)));
}

void Timer::StopCoroutine() {
  if (engine::Behaviour* host = host_.get(); host && countdown_) host->StopCoroutine(countdown_);
  countdown_ = {};
}

engine::Coroutine Timer::CountDown(std::function<void()> onTimerEnd) {
  while (_remainingTime > 0) {
    // Waiting comes before subtracting, so time that passed before the countdown began is not
    // taken off. The last step may overshoot: 0.010 left minus a 0.016 s frame ends at -0.006.
    co_await engine::NextFrame{};
    _remainingTime -= engine::Time::unscaledDeltaTime();
  }
  // Cleared before the callback, which may start a new countdown on this timer: clearing later
  // would wipe the new handle, and a stale one would make StopCoroutine stop the coroutine that is
  // still running the callback.
  countdown_ = {};
  if (onTimerEnd) onTimerEnd();
}

}  // namespace game
