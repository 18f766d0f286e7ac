#pragma once
// The remote configuration service as the game sees it: one JSON document on a web
// server, {"entries": {"key": "value", ...}}, with string values. A fetch reads the
// whole document on a worker thread (HttpGet); activation makes the fetched values the
// ones GetValue answers. Both completions run on the main thread.
//
// A key the document does not define, or defines with something other than a string,
// is absent: Value::present() is false and the game keeps what it stored. The text of a
// present value converts to the kinds the game reads; a text that does not convert
// throws ConversionError, so the caller can keep its old value and report it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/net/HttpGet.h"

namespace platform {

class RemoteConfig {
 public:
  class ConversionError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  enum class LastFetchStatus { Success, Failure, Pending };
  struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    int64_t fetchTime = 0;  // UTC file time of the last successful fetch, 0 before
  };

  class Value {
   public:
    Value() = default;
    explicit Value(std::string text) : text_(std::move(text)), present_(true) {}
    bool present() const { return present_; }
    const std::string& StringValue() const { return text_; }
    // Whole decimal numbers in the 64-bit range, optionally signed.
    int64_t LongValue() const;
    // Any decimal number the whole text spells, including "inf" and "nan" (the caller
    // decides whether those are usable).
    double DoubleValue() const;
    // "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", in any case.
    bool BooleanValue() const;

   private:
    std::string text_;
    bool present_ = false;
  };

  // The one instance the game talks to.
  static RemoteConfig& DefaultInstance();

  void SetServerUrl(std::string url) { url_ = std::move(url); }
  const std::string& serverUrl() const { return url_; }
  void SetLimits(HttpGet::Limits limits) { limits_ = limits; }
  // Runs with a fixed frame time must see the answer at the same frame every time: the
  // fetch then holds its frame until the answer (or the time-out) is in, and the
  // completion still runs in the next frame.
  void SetWaitForFetch(bool wait) { waitForFetch_ = wait; }

  // Always asks the server (no cache). `done(completed)` runs on the main thread:
  // completed is false when the fetch did not finish (it timed out); otherwise info()
  // says whether it succeeded. A fetch already running is replaced.
  void FetchAsync(std::function<void(bool completed)> done);
  const FetchInfo& info() const { return info_; }
  // Makes the last fetched values active; `done(changed)` on the main thread.
  void ActivateAsync(std::function<void(bool changed)> done);
  Value GetValue(std::string_view key) const;

  // Parses a document into its entries; throws JsonError when it is not one.
  static std::map<std::string, std::string, std::less<>> ParseDocument(std::string_view text);

  // Stops a running fetch (its callback is dropped) and forgets every value.
  void Reset();

 private:
  void Finish(const HttpResult& result, const std::function<void(bool)>& done);

  std::string url_;
  HttpGet::Limits limits_;
  bool waitForFetch_ = false;
  std::unique_ptr<HttpGet> running_;
  FetchInfo info_;
  std::map<std::string, std::string, std::less<>> fetched_, active_;
};

}  // namespace platform
