#pragma once
// Frame time as the game sees it. The host feeds the real frame duration to
// World::Step; everything here derives from that, so tests step exact times.
#include <cstdint>

namespace engine {

struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0;          // scaled, capped by maximumDeltaTime
  float unscaledDeltaTime = 0;  // real
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  double fixedTime = 0;
  double timeSinceLevelLoad = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static access to the current world's time, in the style game scripts expect.
class Time {
 public:
  static float timeScale();
  static void SetTimeScale(float s);
  static float deltaTime();  // fixedDeltaTime inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeSinceLevelLoad();
  static int64_t frameCount();
};

}  // namespace engine
