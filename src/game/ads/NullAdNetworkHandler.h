#pragma once
// The adapter of a slot no network fills (before initialisation, after an unknown
// network name, and the AppLovin slot): it has nothing ready, loads nothing and tells
// every rewarded request that no ad can start.
#include "game/ads/IAdNetworkHandler.h"

namespace game {

class NullAdNetworkHandler : public IAdNetworkHandler {
 public:
  void IsInitialized(Result callback) override { callback(true); }
  bool IsInInterstitialReady(AdTypeEnum) override { return false; }
  void LoadInterstitialAd(AdTypeEnum) override {}
  void ShowInterstitialAd(AdTypeEnum) override {}
  void ShowBannerAd(AdTypeEnum) override {}
  bool IsRewardedReady(AdTypeEnum) override { return false; }
  void LoadRewardedAd(AdTypeEnum) override {}
  void ShowRewardedAd(AdTypeEnum, Result callback) override { callback(false); }
  void LoadAndShowRewardedAd(AdTypeEnum, Result callback) override { callback(false); }
  void ShowAppOpenAd(AdTypeEnum) override {}
  void DestroyBannerAd() override {}
  void CancelLoadAndShow(AdTypeEnum) override {}
};

}  // namespace game
