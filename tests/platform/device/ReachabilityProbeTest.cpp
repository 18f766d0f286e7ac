/*
 * Tests the reachability probe against real TCP ports on the loopback address, so no outside
 * network is needed for the probe itself. LocalPort provides a port that answers or refuses, the
 * probe checks it on a worker thread, and WaitFor polls until an answer is in. The last test
 * follows that answer through Device.
 */
#include "platform/device/ReachabilityProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/Device.h"

using platform::Device;
using platform::NetworkReachability;
using platform::ReachabilityProbe;

namespace {

// A loopback TCP port; listening or not.
class LocalPort {
 public:
  // The port is left at 0 in the zeroed address, so the system picks a free one and parallel runs
  // do not collide.
  explicit LocalPort(bool listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // Reads back which port the system chose, in network byte order.
    socklen_t len = sizeof(addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (listen) {
      // No accept is needed: the system completes connections for a listening socket by itself.
      EXPECT_EQ(::listen(fd_, 8), 0);
    } else {
      Close();  // nothing answers on this port now
    }
  }
  ~LocalPort() { Close(); }
  uint16_t port() const { return port_; }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the socket as closed, so the destructor does not close the same number a second time.
    fd_ = -1;
  }
  int fd_ = -1;
  uint16_t port_ = 0;
};

ReachabilityProbe::Config LoopbackConfig(uint16_t port) { return {"127.0.0.1", port, 1000, 50}; }

// Waits for the worker's first answer; the bound only keeps a broken probe from hanging the run.
template <class Done>
bool WaitFor(Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(ReachabilityProbe, ReportsWhetherTheHostAnswers) {
  struct Case {
    bool listening;
    ReachabilityProbe::Result want;
  };
  for (const Case c : {Case{true, ReachabilityProbe::Result::Reachable}, Case{false, ReachabilityProbe::Result::Unreachable}}) {
    // Declared before the probe and so destroyed after it: the port stays as it is for the probe's
    // whole life.
    LocalPort port(c.listening);
    ReachabilityProbe probe(LoopbackConfig(port.port()));
    // The result means something only once a check has finished.
    ASSERT_TRUE(WaitFor([&] { return probe.checksDone() > 0; }));
    EXPECT_EQ(probe.result(), c.want) << "listening " << c.listening;
  }
}

TEST(ReachabilityProbe, UnknownHostIsUnreachable) {
  // The .invalid domain is reserved and never resolves, so this fails at the name lookup.
  EXPECT_FALSE(ReachabilityProbe::CanConnect("no-such-host.invalid", 443, 500));
}

TEST(ReachabilityProbe, DeviceReportsTheProbeUnlessOffline) {
  Device::Reset();
  LocalPort port(true);
  Device::StartReachabilityProbe(LoopbackConfig(port.port()));
  // NotReachable is also the answer before the first check ends, so the test waits for it to
  // change.
  ASSERT_TRUE(WaitFor([] { return Device::internetReachability() != NetworkReachability::NotReachable; }));
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Device::SetOffline(true);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  Device::Reset();  // stops and joins the worker
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
}

}  // namespace
