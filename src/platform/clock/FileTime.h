#pragma once
// Instants as the game stores them: 64-bit file time, 100-nanosecond ticks since
// 1601-01-01 00:00 UTC, kept in the store as decimal text. Always UTC; a local time
// only exists as an instant plus an explicit offset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // 1970-01-01 00:00 UTC as a file time.
  static constexpr int64_t kUnixEpoch = 116'444'736'000'000'000;
  // The zone offsets an instant may be written with: UTC-12:00 to UTC+14:00.
  static constexpr int kEarliestOffsetMinutes = -12 * 60;
  static constexpr int kLatestOffsetMinutes = 14 * 60;

  struct Instant {
    int64_t ticks = 0;          // UTC file time
    int utcOffsetMinutes = 0;   // the zone the text was written in
  };

  // "2027-01-04T20:00:00Z", "2027-01-04T21:00:00.5+01:00": the zone is required (Z or
  // +HH:MM / -HH:MM, from -12:00 to +14:00), so no reading depends on the machine's
  // zone. Years 1601 to 9999.
  static std::optional<Instant> ParseIso8601(std::string_view text);
  // The same form back, in the given zone ("Z" for offset 0).
  static std::string FormatIso8601(int64_t ticks, int utcOffsetMinutes = 0);

  // Decimal text, as stored under a timer key.
  static std::string ToText(int64_t ticks);
  // Strict decimal text of a non-negative file time; nullopt for anything else.
  static std::optional<int64_t> FromText(std::string_view text);
};

}  // namespace platform
