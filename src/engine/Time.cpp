/*
 * Reads and writes the TimeState of whichever world World::Get returns; the clocks accumulate as
 * doubles and are narrowed to float only on return.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {

float Time::timeScale() { return World::Get().time().timeScale; }
// A negative scale is stored as 0, which pauses rather than reverses scaled time.
void Time::SetTimeScale(float s) { World::Get().time().timeScale = s < 0 ? 0 : s; }
float Time::deltaTime() {
  const TimeState& t = World::Get().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Get().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::Get().time().fixedDeltaTime; }
float Time::time() { return static_cast<float>(World::Get().time().time); }
float Time::unscaledTime() { return static_cast<float>(World::Get().time().unscaledTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(World::Get().time().timeSinceLevelLoad); }
int64_t Time::frameCount() { return World::Get().time().frameCount; }

}  // namespace engine
