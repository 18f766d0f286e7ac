#pragma once
// A fresh process (support/FreshProcess.h) and the game's own process-wide settings:
// simulated ad networks whose ads complete unless a case scripts otherwise, analytics on, no
// retry ads counted yet, and every screen its stand-in until a scene sets its builder.
#include <cstdint>

#include "game/ads/AdsManager.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "support/FreshProcess.h"

namespace testing_support {

class FreshGame : public FreshProcess {
 public:
  explicit FreshGame(uint64_t seed = 1) : FreshProcess(seed) { Reset(); }
  ~FreshGame() { Reset(); }

 private:
  static void Reset() {
    game::AdsManager::testMode = false;
    game::SimulatedAdNetwork::settings = {};
    game::GdprScript::simulatedAnswer = game::GdprScript::Answer::Ok;
    game::MenuController::retryAdCount = 0;
    game::MenuScreens::ClearFactories();
  }
};

using FreshGameTest = FreshTest<FreshGame>;

}  // namespace testing_support
