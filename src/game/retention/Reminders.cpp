/*
 * Writes a reminder to the log and the journal, with its id, texts and delay in seconds, unless
 * reminders are switched off remotely.
 */
#include "game/retention/Reminders.h"

#include <string>

#include "engine/Log.h"
#include "game/session/RcPrefData.h"
#include "platform/journal/Journal.h"

namespace game {

void Reminders::Schedule(std::string_view title, std::string_view message, int32_t id, int64_t seconds) {
  // Checked before both writes, so a switched-off reminder leaves neither a log line nor a journal
  // entry.
  if (!RcPrefData::NotificationShouldSchedule()) return;
  engine::Log::Info("notification {0} in {1} s: {2}", id, seconds, title);
  platform::Journal::Write("notification", {{"action", "scheduled"},
                                            {"id", id},
                                            {"title", std::string(title)},
                                            {"text", std::string(message)},
                                            {"seconds", seconds}});
}

}  // namespace game
