#pragma once
// Background connectivity check: a worker thread opens a TCP connection to a known
// host every few seconds, with a short timeout, and caches whether it worked. The
// frame only ever reads the cached value, so it never waits on the network.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class ReachabilityProbe {
 public:
  struct Config {
    // A numeric address needs no name lookup, which could stall the worker.
    std::string host = "1.1.1.1";
    uint16_t port = 443;
    int timeoutMs = 1500;
    int intervalMs = 10000;
  };

  enum class Result { Unknown, Reachable, Unreachable };

  explicit ReachabilityProbe(Config config);
  ~ReachabilityProbe();  // stops and joins the worker
  ReachabilityProbe(const ReachabilityProbe&) = delete;
  ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

  Result result() const { return result_.load(std::memory_order_acquire); }
  // How many checks have finished; lets tests wait for a fresh answer.
  uint64_t checksDone() const { return checks_.load(std::memory_order_acquire); }

  // One blocking check, as the worker runs it.
  static bool CanConnect(const std::string& host, uint16_t port, int timeoutMs);

 private:
  void Run();

  const Config config_;
  std::atomic<Result> result_{Result::Unknown};
  std::atomic<uint64_t> checks_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace platform
