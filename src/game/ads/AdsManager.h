#pragma once
// The one place the game asks for ads. Screens name a placement; a completed rewarded ad
// is turned into its reward by calling the screen that asked for it.
//
// No ad network is linked into this build. Every request is served by a clearly
// labelled stand-in: a full-screen "TEST AD" overlay that stays up for testAdSeconds of
// real time and then reports completed, skipped or failed (default completed; the
// automation harness and tests pick the next one with SetNextTestAdOutcome). The reports
// go through the same paths a network's would, so every reward flow can be played.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdTypeEnum.h"
#include "game/session/Singleton.h"
#include "platform/automation/ScriptedAdOutcomes.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager : public Singleton<AdsManager> {
 public:
  // Build-time switch: shorter wall-clock periods, quieter reports.
  static inline bool testMode = false;
  bool bannerAdEnabled = true;
  bool appOpenAdAdEnabled = true;
  // The networks in order of preference: entry 0 is the primary network, entry 1 the
  // secondary one. The remote network order rewrites entries in place.
  std::vector<AdNetwork> adNetworkType = {AdNetwork::AdMob, AdNetwork::Unity};
  bool interstitialAdEnabled = true;
  bool rewardedAdEnabled = true;
  bool isBannerAdShow = false;
  // A full-screen ad is on screen.
  bool isAdShowing = false;
  // How long the stand-in stays on screen, in real seconds.
  float testAdSeconds = 1.5f;
  // The outcome of every stand-in ad that has no one-shot outcome queued.
  static inline platform::AdOutcome defaultTestAdOutcome = platform::AdOutcome::Completed;

  // Queues the outcome of the next stand-in ad (only that one); the script command
  // `ad completed|skipped|failed` queues through the same place.
  static void SetNextTestAdOutcome(platform::AdOutcome outcome);

  void ShowBanner();
  void DestroyBanner();
  void ShowInterstitialAd(AdTypeEnum placement);
  // Offline: the internet toast, and `callback` is never called. Otherwise the loading
  // overlay shows and the ad plays; `callback` says whether it could start. The reward
  // itself is granted only through the completion report.
  void LoadAndShowRewardAd(AdTypeEnum placement, std::function<void(bool)> callback);

  // The placement of the stand-in ad on screen, or None.
  AdTypeEnum ShowingTestAd() const { return _showing; }

  // Network reports. The callback of a rewarded request hears at the end of the ad
  // whether it played (true) or failed (false).
  void OnAdShowStart(AdTypeEnum placement, std::string_view text);
  void OnAdShowComplete(AdTypeEnum placement, std::string_view text);
  void OnAdShowFailed(AdTypeEnum placement, std::string_view text);
  void OnAdClose(AdTypeEnum placement, std::string_view text);

 private:
  engine::Coroutine PlayTestAd(AdTypeEnum placement, AdType kind, std::function<void(bool)> callback);
  // Completion routing of the rewarded placements to the screen that asked.
  void GrantReward(AdTypeEnum placement);

  AdTypeEnum _showing = AdTypeEnum::None;
  engine::Ref<engine::GameObject> _overlay;
};

}  // namespace game
