#pragma once
// Declining a revive: the run ends, the gameplay scene reloads and the home screen
// opens, then an interstitial may follow (new design: with the ads document's
// probability; old design: every retryAdsFrequency give-ups).
namespace game {

class GiveUpFlow {
 public:
  enum class Design { Old, New };

  static void Run(Design design);
  // What runs once the fresh scene is built. It reaches every object anew: the screen
  // that started the give-up is gone by then.
  static void AfterReload(Design design);
};

}  // namespace game
