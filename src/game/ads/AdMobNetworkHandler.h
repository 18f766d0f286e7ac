#pragma once
// The primary network's adapter: at most one loaded ad per placement and kind; banner,
// interstitial, rewarded, app-open and native-overlay ads; every SDK event becomes one
// report to the ads manager naming AdNetwork::AdMob.
#include <map>
#include <set>
#include <string>

#include "game/ads/AdsPlacements.h"
#include "game/ads/IAdNetworkCallBackHandler.h"
#include "game/ads/IAdNetworkHandler.h"
#include "game/ads/IAdNetworkInitializeHandler.h"
#include "game/ads/SimulatedAdNetwork.h"

namespace engine {
class Behaviour;
}

namespace game {

class AdMobNetworkHandler : public IAdNetworkHandler {
 public:
  AdMobNetworkHandler(const AdsPlacements& placements, IAdNetworkCallBackHandler& callBack,
                      IAdNetworkInitializeHandler& initializeHandler, engine::Behaviour& host);

  void InitializeAds();

  void IsInitialized(Result callback) override;
  bool IsInInterstitialReady(AdTypeEnum placement) override;
  void LoadInterstitialAd(AdTypeEnum placement) override;
  void ShowInterstitialAd(AdTypeEnum placement) override;
  void ShowBannerAd(AdTypeEnum placement) override;
  bool IsRewardedReady(AdTypeEnum placement) override;
  void LoadRewardedAd(AdTypeEnum placement) override;
  void ShowRewardedAd(AdTypeEnum placement, Result callback) override;
  void LoadAndShowRewardedAd(AdTypeEnum placement, Result callback) override;
  void ShowAppOpenAd(AdTypeEnum placement) override;
  void DestroyBannerAd() override;
  void CancelLoadAndShow(AdTypeEnum placement) override;

  void LoadNativeAd(AdTypeEnum placement, Result callback);
  void DestroyNativeAd();
  // The SDK's developer inspector; `done` gets an empty text or the error.
  void OpenAdInspector(std::function<void(std::string_view error)> done);

  // The placement whose full-screen ad is on screen; None when none.
  static AdTypeEnum ShowingPlacement() { return _adType; }
  const SimulatedAdNetwork& sdk() const { return _sdk; }

 private:
  using Format = SimulatedAdNetwork::Format;
  const std::string& IdOf(AdTypeEnum placement) const;
  std::string Response() const;
  // Plays a loaded rewarded ad of `placement`: show start now, shown, complete and close
  // from the SDK's events.
  void ShowRewardedSteps(AdTypeEnum placement);
  void Load(Format format, AdTypeEnum placement, std::function<void(const SimulatedAdNetwork::Error*)> done);
  // Interstitials and rewarded ads load alike: one request at a time, `ready` set when it
  // lands; the texts name the kind in the network's reports, `startingText` (if any) is
  // logged as the request goes out.
  void LoadFullScreen(Format format, AdTypeEnum placement, std::map<AdTypeEnum, bool>& ready,
                      std::string_view failedText, std::string_view loadedText, std::string_view startingText = {});

  std::map<AdTypeEnum, std::string> _adsIds;
  bool _appOpen = false;
  bool _bannerView = false;
  IAdNetworkCallBackHandler& _callBack;
  IAdNetworkInitializeHandler& _initializeHandler;
  static inline AdTypeEnum _adType = AdTypeEnum::None;
  std::map<AdTypeEnum, bool> _interstitialAds;
  std::map<AdTypeEnum, bool> _rewardAds;
  bool _firstInit = false;
  bool _isInitializing = false;
  bool _rewardedCalled = false;
  bool _nativeOverlayAd = false;
  std::string _style = "small";

  SimulatedAdNetwork _sdk;
  // Loads in flight, so a second request for the same ad waits for the first.
  std::set<std::pair<Format, AdTypeEnum>> _loading;
  // Each banner view and native overlay request gets a number; a load that returns for an
  // older one (destroyed or replaced since) is dropped.
  int _bannerRequest = 0, _nativeRequest = 0;
  // Load-and-show requests the player stopped waiting for.
  std::set<AdTypeEnum> _cancelled;
};

}  // namespace game
