/*
 * Steps back to back until one returns false, then finishes.
 */
#include "platform/host/HostLoop.h"

namespace platform {

int HostLoop::Run(Finish finish) {
  while (Step()) {
  }
  return finish();
}

}  // namespace platform
