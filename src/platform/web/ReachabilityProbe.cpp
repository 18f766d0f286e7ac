#include "platform/device/ReachabilityProbe.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <unordered_map>

// A page cannot open TCP connections, so the browser's own view of the network stands
// in for the desktop's probe: navigator.onLine, read at start and every interval from
// the page's timer (no worker thread).
namespace platform {

namespace {

EM_JS(int, veltrax_browser_online, (), { return navigator.onLine ? 1 : 0; });

// Each probe's timer. Device starts a new probe before it drops the old one, so the two
// live side by side for a moment.
std::unordered_map<const ReachabilityProbe*, long> g_timers;

}  // namespace

ReachabilityProbe::ReachabilityProbe(Config config) : config_(std::move(config)) {
  auto check = [](void* self) {
    auto* probe = static_cast<ReachabilityProbe*>(self);
    probe->result_.store(veltrax_browser_online() ? Result::Reachable : Result::Unreachable, std::memory_order_release);
    probe->checks_.fetch_add(1, std::memory_order_acq_rel);
  };
  check(this);
  g_timers[this] = emscripten_set_interval(check, config_.intervalMs, this);
}

ReachabilityProbe::~ReachabilityProbe() {
  emscripten_clear_interval(g_timers[this]);
  g_timers.erase(this);
}

bool ReachabilityProbe::CanConnect(const std::string&, uint16_t, int) { return veltrax_browser_online() != 0; }

}  // namespace platform
