#pragma once
// One HTTP GET on a worker thread, over libcurl. The result is handed to the main
// thread through the engine's MainThreadDispatcher, so the caller's callback runs in a
// frame like any other game code and never races the scene.
//
//   auto get = HttpGet::Start(url, {}, [](HttpResult r) { ... });   // returns at once
//
// Only http and https addresses are fetched; anything else fails at once (on the main
// thread, in the next frame). The connect and total time-outs bound a hung server; a
// body larger than the limit fails rather than filling memory. Destroying the request
// (or Cancel) stops the transfer within a fraction of a second and drops the callback.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

struct HttpResult {
  enum class Outcome {
    Ok,        // a 2xx status with the whole body
    Failed,    // refused, unreachable, a non-2xx status, a cut transfer, too large
    TimedOut,  // the connect or the total time-out passed
  };
  Outcome outcome = Outcome::Failed;
  long status = 0;  // the HTTP status, 0 when none arrived
  std::string body;
  std::string error;  // why it failed, for the log
};

class HttpGet {
 public:
  struct Limits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 5000;
    size_t maxBodyBytes = 1 << 20;
  };
  using Done = std::function<void(HttpResult)>;

  static std::unique_ptr<HttpGet> Start(std::string url, Limits limits, Done done);

  ~HttpGet();  // cancels and joins the worker
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  void Cancel();
  // Blocks until the worker has finished (its result is posted or dropped); at most the
  // total time-out.
  void Wait();

  // The blocking transfer the worker runs; `cancelled` is polled while it waits.
  static HttpResult Fetch(const std::string& url, const Limits& limits, const std::atomic<bool>& cancelled);

 private:
  struct Shared {
    std::atomic<bool> cancelled{false};
  };
  HttpGet() = default;

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread worker_;
};

}  // namespace platform
