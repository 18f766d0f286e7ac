/*
 * Checks connectivity on a worker thread and publishes each outcome through atomics. The
 * constructor starts the worker, which repeats check, store and wait until the destructor sets
 * stop_ and wakes it. The mutex guards only stop_ and is released during a check, so network waits
 * never hold it.
 */
#include "platform/device/ReachabilityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {
namespace {

// Closes the socket on every path out of a connection attempt.
class SocketGuard {
 public:
  explicit SocketGuard(int fd) : fd_(fd) {}
  ~SocketGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  SocketGuard(const SocketGuard&) = delete;
  SocketGuard& operator=(const SocketGuard&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Connects in non-blocking mode and lets poll limit the wait; a blocking connect would last as
// long as the system's own timeout.
bool TryAddress(const addrinfo& address, int timeoutMs) {
  SocketGuard sock(::socket(address.ai_family, address.ai_socktype, address.ai_protocol));
  if (sock.get() < 0) return false;
  const int flags = ::fcntl(sock.get(), F_GETFL, 0);
  if (flags < 0 || ::fcntl(sock.get(), F_SETFL, flags | O_NONBLOCK) < 0) return false;
  if (::connect(sock.get(), address.ai_addr, address.ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd pfd{sock.get(), POLLOUT, 0};
  if (::poll(&pfd, 1, timeoutMs) != 1) return false;
  int error = 0;
  socklen_t length = sizeof(error);
  // Writable only means the attempt has ended. A refused connection gets here too, and SO_ERROR
  // tells the two apart.
  if (::getsockopt(sock.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
  return error == 0;
}

}  // namespace

ReachabilityProbe::ReachabilityProbe(Config config) : config_(std::move(config)) {
  worker_ = std::thread([this] { Run(); });
}

ReachabilityProbe::~ReachabilityProbe() {
  {
    // Setting the flag under the lock keeps the wake-up from falling between the worker's test of
    // stop_ and its wait.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

bool ReachabilityProbe::CanConnect(const std::string& host, uint16_t port, int timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool ok = false;
  // The timeout applies to each address: at 1500 ms, two silent ones take 3000 ms.
  for (const addrinfo* a = found; a && !ok; a = a->ai_next) ok = TryAddress(*a, timeoutMs);
  ::freeaddrinfo(found);
  return ok;
}

void ReachabilityProbe::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    lock.unlock();
    const bool ok = CanConnect(config_.host, config_.port, config_.timeoutMs);
    // Stored before the count goes up, so a reader who sees the new count also sees this result or
    // a later one.
    result_.store(ok ? Result::Reachable : Result::Unreachable, std::memory_order_release);
    checks_.fetch_add(1, std::memory_order_acq_rel);
    lock.lock();
    wake_.wait_for(lock, std::chrono::milliseconds(config_.intervalMs), [this] { return stop_; });
  }
}

}  // namespace platform
