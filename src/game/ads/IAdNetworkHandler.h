#pragma once
// What the ads manager asks of a network adapter. Rewarded callbacks say whether an ad
// started (true) or cannot start (false); a reward comes only through the show-complete
// report.
#include <functional>

#include "game/ads/AdTypeEnum.h"

namespace game {

class IAdNetworkHandler {
 public:
  using Result = std::function<void(bool)>;
  virtual ~IAdNetworkHandler() = default;

  virtual void IsInitialized(Result callback) = 0;
  virtual bool IsInInterstitialReady(AdTypeEnum placement) = 0;
  virtual void LoadInterstitialAd(AdTypeEnum placement) = 0;
  virtual void ShowInterstitialAd(AdTypeEnum placement) = 0;
  virtual void ShowBannerAd(AdTypeEnum placement) = 0;
  virtual bool IsRewardedReady(AdTypeEnum placement) = 0;
  virtual void LoadRewardedAd(AdTypeEnum placement) = 0;
  virtual void ShowRewardedAd(AdTypeEnum placement, Result callback) = 0;
  virtual void LoadAndShowRewardedAd(AdTypeEnum placement, Result callback) = 0;
  virtual void ShowAppOpenAd(AdTypeEnum placement) = 0;
  virtual void DestroyBannerAd() = 0;
  // The player stopped waiting for a LoadAndShowRewardedAd of `placement` (the busy
  // overlay timed out): an ad that loads later is kept, not shown.
  virtual void CancelLoadAndShow(AdTypeEnum placement) = 0;
};

}  // namespace game
