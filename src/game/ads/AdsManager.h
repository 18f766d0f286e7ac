#pragma once
// The one place the game asks for ads. Screens name a placement; the manager picks the
// network that serves it (the network list: entry 0 current, entry 1 the fallback),
// passes the request to that network's adapter, hears the adapter's reports and turns a
// completed rewarded ad into its reward by calling the screen that asked. It gathers
// consent before any network starts, shows an app-open ad when the game comes back to
// the foreground, and keeps the flags other screens read (an ad or a banner is up).
//
// No ad network is linked into this build: both adapters drive simulated networks (see
// SimulatedAdNetwork), so every flow can be played and tested.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/ads/AdMobNetworkHandler.h"
#include "game/ads/AdsPlacements.h"
#include "game/ads/GdprScript.h"
#include "game/ads/IAdNetworkCallBackHandler.h"
#include "game/ads/IAdNetworkInitializeHandler.h"
#include "game/ads/NullAdNetworkHandler.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/UnityAdsNetworkHandler.h"
#include "game/session/Singleton.h"
#include "platform/automation/ScriptedAdOutcomes.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager : public Singleton<AdsManager>, public IAdNetworkCallBackHandler, public IAdNetworkInitializeHandler {
 public:
  static constexpr float kAppOpenDelaySeconds = 0.3f;
  // From a rewarded request to its close with the simulated networks' default timings.
  static constexpr float testAdSeconds = 1.5f;

  // The networks in order of preference: entry 0 is the current network, entry 1 the
  // fallback. The remote network order rewrites entries in place.
  std::vector<AdNetwork> adNetworkType = {AdNetwork::AdMob, AdNetwork::Unity};
  AdsPlacements admobAds = AdsPlacements::Simulated("AdMob");
  AdsPlacements unityAds = AdsPlacements::Simulated("Unity");
  // Build-time switch: shorter wall-clock periods, quieter reports.
  static inline bool testMode = false;
  bool isLog = true;
  bool bannerAdEnabled = true;
  bool interstitialAdEnabled = true;
  bool rewardedAdEnabled = true;
  bool appOpenAdAdEnabled = true;
  bool isBannerAdShow = false;
  // Shown behind the banner while it is up (optional).
  engine::Ref<engine::GameObject> bannerBgParent;
  // A full-screen ad is on screen.
  bool isAdShowing = false;

  // Queues the outcome of the next full-screen ad a simulated network shows; the script
  // command `ad completed|skipped|failed` queues through the same place.
  static void SetNextTestAdOutcome(platform::AdOutcome outcome);

  void Awake() override;
  void OnApplicationFocus(bool focused) override;

  void InitializeAdNetworkHandler();
  void ShowInterstitialAd(AdTypeEnum placement);
  void LoadInterstitialAd(AdTypeEnum placement);
  // Offline or with rewarded ads off: the internet toast (offline) and `callback` is never
  // called. Otherwise the busy overlay shows and the current network loads and shows the
  // ad; `callback` says whether it started. The reward comes with the show-complete report.
  void LoadAndShowRewardAd(AdTypeEnum placement, std::function<void(bool)> callback);
  void LoadRewardedAd(AdTypeEnum placement);
  void ShowRewardedAd(AdTypeEnum placement, std::function<void(bool)> callback);
  void ShowBanner();
  void DestroyBanner();
  void LoadAppOpenAd();
  void ShowNativeAd();
  void DestroyNativeAd();
  void OpenAdInspector();

  // The rewarded placement being requested or the full-screen ad on screen, or None.
  AdTypeEnum ShowingTestAd() const;
  bool initialized() const { return _initialized; }
  const GdprScript& consent() const { return _gdprScript; }
  AdMobNetworkHandler* adMob() { return _adMobHandler.get(); }
  UnityAdsNetworkHandler* unity() { return _unityHandler.get(); }
  IAdNetworkHandler* currentHandler() { return _currentAdNetworkHandler; }
  IAdNetworkHandler* secondHandler() { return _secondAdNetworkHandler; }

  void OnAdLoaded(AdNetwork network, AdTypeEnum placement, std::string_view text) override;
  void OnAdLoadFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) override;
  void OnAdShowStart(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) override;
  void OnAdShow(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) override;
  void OnAdShowComplete(AdNetwork network, AdTypeEnum placement, std::string_view text) override;
  void OnAdShowFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) override;
  void OnAdClose(AdNetwork network, AdTypeEnum placement, std::string_view text) override;
  void OnInitializeComplete(AdNetwork network, std::string_view text) override;
  void OnInitializeFailed(AdNetwork network, std::string_view text) override;

 private:
  IAdNetworkHandler* HandlerFor(AdNetwork network);
  IAdNetworkHandler* Primary();
  std::string_view NetworkNameOf(const IAdNetworkHandler* handler) const;
  // Runs `request` once `handler` says its SDK is up; else gathers consent again (and
  // `refused`, when given, hears false).
  void WhenInitialized(IAdNetworkHandler* handler, std::function<void()> request, std::function<void(bool)> refused = {});
  void GatherConsent();
  void InitializeSdks();
  void Journal(const IAdNetworkHandler* handler, std::string_view format, AdTypeEnum placement, std::string_view action) const;
  void EndRequest(AdTypeEnum placement);
  engine::Coroutine AppOpenAfterResume();
  // Completion routing of the rewarded placements to the screen that asked.
  void GrantReward(AdTypeEnum placement);

  IAdNetworkHandler* _currentAdNetworkHandler = &_appLovNetworkHandler;
  IAdNetworkHandler* _secondAdNetworkHandler = &_appLovNetworkHandler;
  IAdNetworkHandler* _admobNetworkHandler = nullptr;
  std::unique_ptr<AdMobNetworkHandler> _adMobHandler;
  IAdNetworkHandler* _unityNetworkHandler = nullptr;
  std::unique_ptr<UnityAdsNetworkHandler> _unityHandler;
  // The slot no network fills; it refuses every request.
  NullAdNetworkHandler _appLovNetworkHandler;
  AdNetwork _currentAdNetwork = AdNetwork::AdMob;
  AdNetwork _secondAdNetwork = AdNetwork::Unity;
  bool _isShowingAppOpenAd = false;
  GdprScript _gdprScript{*this};

  bool _initialized = false;
  // The handler whose banner is on screen (or being loaded).
  IAdNetworkHandler* _bannerHandler = nullptr;
  AdTypeEnum _requested = AdTypeEnum::None;
  IAdNetworkHandler* _requestHandler = nullptr;
  bool _requestRewarded = false;  // the pending request's ad played to its end
};

}  // namespace game
