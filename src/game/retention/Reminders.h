#pragma once
// The local reminders of the daily reward (id 11), the task set (12) and the free gift
// (13), scheduled through this one call so that every reminder takes the same path to
// the device: nothing while reminders are switched off remotely, otherwise a
// "notification" line in the journal and the log (the native plug-in exists only on
// Android). Scheduling an id again replaces the pending reminder of that id.
#include <cstdint>
#include <string_view>

namespace game {

class Reminders {
 public:
  static void Schedule(std::string_view title, std::string_view message, int32_t id, int64_t seconds);
};

}  // namespace game
