#pragma once
// The secondary network's adapter: banner, interstitial and rewarded ads (no app-open,
// no native). One ready flag serves every interstitial placement; every report names
// AdNetwork::Unity.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/ads/AdsPlacements.h"
#include "game/ads/IAdNetworkCallBackHandler.h"
#include "game/ads/IAdNetworkHandler.h"
#include "game/ads/IAdNetworkInitializeHandler.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/UnityAdsLoadListener.h"
#include "game/ads/UnityAdsShowListener.h"

namespace engine {
class Behaviour;
}

namespace game {

class UnityAdsNetworkHandler : public IAdNetworkHandler {
 public:
  UnityAdsNetworkHandler(const AdsPlacements& placements, IAdNetworkCallBackHandler& callBack,
                         IAdNetworkInitializeHandler& initializeHandler, engine::Behaviour& host);

  // The game id the network issued for this game; a build value (VELTRAX_UNITY_GAME_ID),
  // seven zeros in a build without one.
  static std::string GameId();
  void InitializeAds();
  // The SDK's consent metadata ("gdpr.consent", "privacy.consent"), from the consent step.
  void SetConsentMetaData(bool granted);
  bool ConsentMetaData(std::string_view key) const;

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

  const SimulatedAdNetwork& sdk() const { return _sdk; }

 private:
  using Format = SimulatedAdNetwork::Format;
  const std::string& IdOf(AdTypeEnum placement) const;
  // The SDK's load and show, through the listener objects.
  void SdkLoad(Format format, AdTypeEnum placement, std::shared_ptr<UnityAdsLoadListener> listener);
  void SdkShow(Format format, AdTypeEnum placement, std::shared_ptr<UnityAdsShowListener> listener);
  std::shared_ptr<UnityAdsShowListener> RewardedShowListener(AdTypeEnum placement, Result callback);

  std::map<AdTypeEnum, std::string> _adsIds;
  IAdNetworkCallBackHandler& _callBack;
  IAdNetworkInitializeHandler& _initializeHandler;
  bool _isInterstitialReady = false;
  std::map<AdTypeEnum, bool> _rewardAds;

  SimulatedAdNetwork _sdk;
  std::map<std::string, bool> _metaData;
  // Load-and-show requests the player stopped waiting for.
  std::set<AdTypeEnum> _cancelled;
  int _bannerRequest = 0;
};

}  // namespace game
