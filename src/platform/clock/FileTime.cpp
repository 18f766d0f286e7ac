/*
 * Converts file-time ticks to and from ISO 8601 and plain decimal text. Parsing reads fields at
 * fixed positions, checks their ranges, turns the date into a day number and subtracts the written
 * offset to reach UTC; formatting adds the offset and runs the same steps backwards. The date
 * helpers count days from 1970, and kDays1601 shifts them to the file-time origin. Malformed text
 * gives nullopt.
 */
#include "platform/clock/FileTime.h"

#include <charconv>
#include <cstdio>

namespace platform {
namespace {

constexpr int64_t kTicksPerMinute = 60 * FileTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 1440 * kTicksPerMinute;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to round down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The 153 term gives the days before a month in a year starting in March: for April, (153 * 1 +
  // 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this leaves
  // 145999 / 365 = 399, not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr int64_t kDays1601 = DaysFromCivil(1601, 1, 1);
// kDays1601 is -134774, and that many days of ticks must equal the Unix epoch constant.
static_assert(-kDays1601 * kTicksPerDay == FileTime::kUnixEpoch);

// The month must be 1 to 12, as it indexes the table; ParseIso8601 tests it first in the same
// condition. 1900 has 28 days in February, 2000 has 29.
int DaysInMonth(int64_t y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads exactly `width` digits at text[pos].
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
  if (pos + width > text.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

bool At(std::string_view text, size_t pos, char c) { return pos < text.size() && text[pos] == c; }

}  // namespace

std::optional<FileTime::Instant> FileTime::ParseIso8601(std::string_view t) {
  int y, mo, d, h, mi, s;
  if (!Digits(t, 0, 4, y) || !At(t, 4, '-') || !Digits(t, 5, 2, mo) || !At(t, 7, '-') || !Digits(t, 8, 2, d) ||
      !At(t, 10, 'T') || !Digits(t, 11, 2, h) || !At(t, 13, ':') || !Digits(t, 14, 2, mi) || !At(t, 16, ':') ||
      !Digits(t, 17, 2, s))
    return std::nullopt;
  if (y < 1601 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  size_t pos = 19;
  int64_t fraction = 0;  // in ticks
  if (At(t, pos, '.')) {
    ++pos;
    int64_t scale = kTicksPerSecond;
    const size_t first = pos;
    while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
      if (pos - first >= 7) return std::nullopt;  // finer than a tick
      // Each digit is worth a tenth of the one before: ".5" adds 5 * 1,000,000 ticks. An eighth
      // digit is refused rather than rounded.
      scale /= 10;
      fraction += (t[pos] - '0') * scale;
      ++pos;
    }
    if (pos == first) return std::nullopt;
  }
  int offset = 0;
  if (At(t, pos, 'Z')) {
    ++pos;
  } else if (At(t, pos, '+') || At(t, pos, '-')) {
    int oh, om;
    if (!Digits(t, pos + 1, 2, oh) || !At(t, pos + 3, ':') || !Digits(t, pos + 4, 2, om) || om > 59)
      return std::nullopt;
    // The sign covers hours and minutes together, so "-05:30" is -330.
    offset = (oh * 60 + om) * (t[pos] == '-' ? -1 : 1);
    // The zones in use run from UTC-12:00 to UTC+14:00.
    if (offset < kEarliestOffsetMinutes || offset > kLatestOffsetMinutes) return std::nullopt;
    pos += 6;
  } else {
    return std::nullopt;
  }
  if (pos != t.size()) return std::nullopt;
  const int64_t days = DaysFromCivil(y, mo, d) - kDays1601;
  // Subtracting the offset gives UTC: 21:00 at +01:00 is 20:00.
  const int64_t ticks = days * kTicksPerDay + (h * 3600LL + mi * 60LL + s) * kTicksPerSecond + fraction -
                        offset * kTicksPerMinute;
  // A 1601 date can still fall before the origin: midnight on 1 January at +01:00 is an hour too
  // early.
  if (ticks < 0) return std::nullopt;
  return Instant{ticks, offset};
}

std::string FileTime::FormatIso8601(int64_t ticks, int utcOffsetMinutes) {
  const int64_t local = ticks + utcOffsetMinutes * kTicksPerMinute;
  int64_t days = local / kTicksPerDay, rest = local % kTicksPerDay;
  // A negative local time needs its day rounded down: tick 0 at offset -60 becomes day -1 at
  // 23:00, in 1600.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  const Civil c = CivilFromDays(days + kDays1601);
  const int64_t secs = rest / kTicksPerSecond, frac = rest % kTicksPerSecond;
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02lld:%02lld:%02lld", static_cast<long long>(c.year),
                        c.month, c.day, static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                        static_cast<long long>(secs % 60));
  std::string out(buf, static_cast<size_t>(n));
  if (frac != 0) {
    // Seven digits with trailing zeros dropped, so 5,000,000 ticks print as ".5". A non-zero
    // fraction guarantees a digit that stops the trimming.
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
    std::string f(buf);
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  if (utcOffsetMinutes == 0) return out + "Z";
  const int a = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", utcOffsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
  return out + buf;
}

std::string FileTime::ToText(int64_t ticks) { return std::to_string(ticks); }

std::optional<int64_t> FileTime::FromText(std::string_view text) {
  int64_t v = 0;
  // from_chars would accept a leading minus, so signs are turned away here.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Rejects overflow through ec and trailing characters through p.
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace platform
