#pragma once
// The one place the game asks for ads. The networks, placements and policies are built
// with the advertising features; for now the banner requests are logged and tracked.
#include "game/session/Singleton.h"

namespace game {

class AdsManager : public Singleton<AdsManager> {
 public:
  // Build-time switch: shorter wall-clock periods, quieter reports.
  static inline bool testMode = false;
  bool isBannerAdShow = false;
  bool isAdShowing = false;

  void ShowBanner();
  void DestroyBanner();
};

}  // namespace game
