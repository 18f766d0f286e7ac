#pragma once
// The session journal (--journal FILE): one JSON object a line for every notable thing
// the game did, stamped with the simulated time ("t", seconds, to the millisecond) and
// the frame number of the current world, then the type and the caller's fields:
//
//   {"t":1.25,"frame":75,"type":"screen","menu":"Gameplay","value":3,"action":"switch"}
//
// Game code and services write through this one sink and never check for a file:
// without --journal, Write returns at once. Callers that build costly fields test
// enabled() first. Types in use, with their fields (keep to these names):
//   screen        menu (MenuType name), value (its number), action: open | close | switch
//   toast         text
//   analytics     name, params (object)
//   ad_request    network, format, placement
//   ad_outcome    network, format, placement, result: completed | skipped | failed | ...
//   notification  action: scheduled | cancelled | fired | overdue, id, title, text,
//                 seconds (until due, 0 once due)
//   url           url, accepted (bool)
//   crash         context, message
//   level_up      level (after the level-up), bossStage, kills (of the level left)
//   death         level, byBomb, bossStage, kills (so far in the level)
//   revive        level
//   remote_config url, outcome: success | failed | timed_out, keys (count) or error
//   bot           action: play | buy | give_up, profile (expert | human), level,
//                 bossStage, stars (balance after), upgrade and price (buy)
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace platform {

class Journal {
 public:
  // Starts a fresh journal file (truncating it); false with error set when it cannot
  // be written.
  static bool Open(const std::filesystem::path& file, std::string& error);
  static void Close();
  static bool enabled();

  // Appends one line and flushes it, so a crash keeps everything before it.
  static void Write(std::string_view type, const Json& fields = Json::object());
};

}  // namespace platform
