/*
 * Downloads a JSON document of text settings and serves them by key. FetchAsync starts the
 * request, Finish parses the answer into fetched_, and ActivateAsync copies that into active_, the
 * map GetValue reads. Fetched settings therefore stay invisible until they are activated. Values
 * are held as text and converted when read, with a ConversionError if the text does not fit.
 */
#include "platform/net/RemoteConfig.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "platform/clock/WallClock.h"
#include "platform/device/UrlCheck.h"
#include "platform/journal/Journal.h"
#include "platform/json/Json.h"

namespace platform {

namespace {

// Quotes at most the first 64 bytes, so a long value cannot flood the message.
RemoteConfig::ConversionError CannotRead(const std::string& text, const char* kind) {
  return RemoteConfig::ConversionError("\"" + text.substr(0, 64) + "\" is not " + kind);
}

// Succeeds only if the number uses up the whole text: "+5" gives 5, while "5x", "+" and an empty
// text fail. A number too large for T fails through ec.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const char* first = text.data();
  if (first != end && *first == '+') ++first;  // from_chars takes '-' only
  auto [ptr, ec] = std::from_chars(first, end, out);
  return ec == std::errc() && ptr == end && first != end;
}

// Reals in from_chars's general form (no leading space, one leading '+' at most, no
// hexadecimal; exponents and spelled infinities allowed), converted by strtod: the
// browser build's C++ library has no from_chars for reals.
bool ParseReal(const std::string& text, double& out) {
  const char* first = text.c_str();
  if (*first == '+') ++first;
  const char* digits = *first == '-' ? first + 1 : first;
  // strtod would skip leading blanks, read hexadecimal and take a sign of its own, so "++5" would
  // pass as 5 without this test.
  if (*digits == '\0' || *digits == '+' || std::isspace(static_cast<unsigned char>(*digits)) ||
      (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
    return false;
  // strtod sets errno on a range error but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  char* end = nullptr;
  const double d = std::strtod(first, &end);
  // Comparing with the full size rejects trailing text such as "1.5s". "1e999" is rejected as out
  // of range.
  if (errno == ERANGE || end != text.c_str() + text.size()) return false;
  out = d;
  return true;
}

// These words go into the journal and match the remote_config outcomes listed in Journal.h.
const char* OutcomeName(HttpResult::Outcome o) {
  switch (o) {
    case HttpResult::Outcome::Ok: return "success";
    case HttpResult::Outcome::Failed: return "failed";
    case HttpResult::Outcome::TimedOut: return "timed_out";
  }
  return "failed";
}

}  // namespace

// "3.0" throws, because parsing stops at the point.
int64_t RemoteConfig::Value::LongValue() const {
  int64_t v = 0;
  if (!ParseWhole(text_, v)) throw CannotRead(text_, "a whole number");
  return v;
}

double RemoteConfig::Value::DoubleValue() const {
  double v = 0;
  if (!ParseReal(text_, v)) throw CannotRead(text_, "a number");
  return v;
}

// The whole text must match one of the words, in either case: "Yes" is true, while "2" or " yes"
// throws.
bool RemoteConfig::Value::BooleanValue() const {
  static constexpr std::array<std::string_view, 6> kTrue = {"true", "t", "yes", "y", "on", "1"};
  static constexpr std::array<std::string_view, 6> kFalse = {"false", "f", "no", "n", "off", "0"};
  for (std::string_view t : kTrue)
    if (json::SameIgnoringCase(text_, t)) return true;
  for (std::string_view f : kFalse)
    if (json::SameIgnoringCase(text_, f)) return false;
  throw CannotRead(text_, "true or false");
}

RemoteConfig& RemoteConfig::DefaultInstance() {
  static RemoteConfig instance;
  return instance;
}

// From {"entries":{"a":"1","b":2}} only a is kept. Structural faults throw JsonError, which Finish
// turns into a failed fetch.
std::map<std::string, std::string, std::less<>> RemoteConfig::ParseDocument(std::string_view text) {
  const Json doc = json::Parse(text);
  if (!doc.is_object()) throw JsonError("the document is not an object");
  const Json* entries = json::Find(doc, "entries");
  if (!entries || !entries->is_object()) throw JsonError("the document has no \"entries\" object");
  std::map<std::string, std::string, std::less<>> out;
  for (const auto& [key, value] : entries->items()) {
    if (value.is_string()) out[key] = value.get<std::string>();
    else engine::Log::Warning("Remote config: \"{0}\" is not a text value; it counts as absent", key);
  }
  return out;
}

void RemoteConfig::FetchAsync(std::function<void(bool completed)> done) {
  // Destroying the earlier request cancels and joins it, so its callback is dropped and cannot
  // overwrite the new fetch's state.
  running_.reset();
  info_.lastFetchStatus = LastFetchStatus::Pending;
  running_ = HttpGet::Start(url_, limits_, [this, done = std::move(done)](HttpResult result) {
    Finish(result, done);
  });
  // This waits for the worker only. Finish still runs later, when the dispatcher delivers the
  // posted result.
  if (waitForFetch_) running_->Wait();
}

void RemoteConfig::Finish(const HttpResult& result, const std::function<void(bool)>& done) {
  HttpResult r = result;
  if (r.outcome == HttpResult::Outcome::Ok) {
    try {
      // The assignment happens after parsing succeeds, so a bad document leaves the previous
      // fetched_ in place.
      fetched_ = ParseDocument(r.body);
    } catch (const JsonError& e) {
      r.outcome = HttpResult::Outcome::Failed;
      r.error = std::string("not a configuration document: ") + e.what();
    }
  }
  // Only a time-out counts as not completed. A 404 passes true to done although lastFetchStatus is
  // Failure.
  const bool completed = r.outcome != HttpResult::Outcome::TimedOut;
  if (r.outcome == HttpResult::Outcome::Ok) {
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = WallClock::NowFileTime();
  } else {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    engine::Log::Warning("Remote config fetch from {0}: {1}", LoggableUrl(url_), r.error);
  }
  if (Journal::enabled()) {
    Json fields = {{"url", LoggableUrl(url_)}, {"outcome", OutcomeName(r.outcome)}};
    if (r.outcome == HttpResult::Outcome::Ok) fields["keys"] = fetched_.size();
    else fields["error"] = r.error;
    Journal::Write("remote_config", fields);
  }
  // Called last, so the callback sees the new status and can activate the fetched values.
  if (done) done(completed);
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
  // Compared before the copy, since afterwards the maps are equal. Activating again without a new
  // fetch reports false.
  const bool changed = active_ != fetched_;
  active_ = fetched_;
  // active_ is already updated when this method returns; only the callback is deferred.
  engine::MainThreadDispatcher::Post([done = std::move(done), changed] {
    if (done) done(changed);
  });
}

RemoteConfig::Value RemoteConfig::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return it == active_.end() ? Value() : Value(it->second);
}

void RemoteConfig::Reset() {
  // The request goes first, so a late result cannot refill the maps cleared below. The address,
  // limits and wait setting are kept.
  running_.reset();
  info_ = {};
  fetched_.clear();
  active_.clear();
}

}  // namespace platform
