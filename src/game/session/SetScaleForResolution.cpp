/*
 * Scales the element evenly, once at start, by screen width over 1080.
 */
#include "game/session/SetScaleForResolution.h"

#include "engine/Transform.h"
#include "platform/device/Device.h"

namespace game {

namespace {
constexpr int kReferenceWidth = 1080;
}

float SetScaleForResolution::ScaleFor(int screenWidth) {
  if (screenWidth <= 0 || screenWidth >= kReferenceWidth) return 1.0f;
  return static_cast<float>(screenWidth) / kReferenceWidth;
}

void SetScaleForResolution::Start() {
  const int w = platform::Device::screenWidth();
  // A width of 0 or less gets past this check, but ScaleFor then returns 1.0.
  if (w >= kReferenceWidth) return;
  const float s = ScaleFor(w);
  transform().SetLocalScale({s, s});
}

}  // namespace game
