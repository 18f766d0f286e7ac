#pragma once
// The shared store of reusable waits: timed sequences await these instead of building a
// wait each time. Game-time waits stop while the time scale is 0; the ones ending in R
// are real time. One per application: the first registers itself when it starts and
// survives scene loads; a later one destroys its own object.
#include "engine/Behaviour.h"
#include "engine/CoroutineWaits.h"

namespace game {

class CouroutineManager : public engine::Behaviour {
 public:
  static inline CouroutineManager* Instance = nullptr;

  engine::WaitForEndOfFrame _wait, wait;
  engine::WaitForSeconds _waitForOneSec{1.0f}, waitForOneSec{1.0f};
  engine::WaitForSeconds waitTimeForPointThreeSec{0.3f};
  engine::WaitForSeconds waitTimeForPointOneSec{0.1f};
  engine::WaitForSeconds waitTimeForPopupShowTime{6.0f};
  engine::WaitForSeconds _waitCloudMove{0.033f}, waitCloudMove{0.033f};
  engine::WaitForSeconds waitForOnePointTwoSec{1.2f};
  engine::WaitForSecondsRealtime waitTimeForPointEightSecR{0.8f};
  engine::WaitForSecondsRealtime waitTimeForOnePointFiveSecR{1.5f};
  engine::WaitForSecondsRealtime waitTimeForTwoSecR{2.0f};
  engine::WaitForSecondsRealtime waitTimeForPointFourSecR{0.4f};
  engine::WaitForSecondsRealtime waitTimeForPointOneSecR{0.1f};
  engine::WaitForSecondsRealtime waitTimeForPointThreeSecR{0.3f};
  engine::WaitForSecondsRealtime waitTimeForSevenSecR{7.0f};
  engine::WaitForSecondsRealtime waitTimeForPointZeroThreeSecR{0.03f};

  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
