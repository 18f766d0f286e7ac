#include "platform/host/HostLoop.h"

#include <emscripten.h>

namespace platform {

namespace {

struct Running {
  HostLoop* loop = nullptr;
  HostLoop::Finish finish;
};

void OneFrame(void* arg) {
  auto* running = static_cast<Running*>(arg);
  if (running->loop->Step()) return;
  emscripten_cancel_main_loop();
  emscripten_force_exit(running->finish());
}

}  // namespace

int HostLoop::Run(Finish finish) {
  // The browser calls back once per animation frame. Simulating an endless loop
  // unwinds to the page right here, so nothing after this call runs.
  static Running running;
  running = Running{this, std::move(finish)};
  emscripten_set_main_loop_arg(&OneFrame, &running, 0, 1);
  return 0;  // not reached: the call above never returns
}

}  // namespace platform
