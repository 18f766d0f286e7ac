#pragma once
// Ad placements. Screens name the ad they want by placement; the value of each member is
// fixed (reports and logs carry it).
#include <cstdint>
#include <string_view>

namespace game {

enum class AdTypeEnum : int32_t {
  None = 0,
  BannerAd = 1,
  AppOpenAd = 2,
  Interstitial = 3,
  InterstitialForHome = 4,
  InterstitialForRetry = 5,
  RewardedForStars = 6,
  RewardedForMedals = 7,
  RewardedForRevive = 8,
  RewardedForMultiply = 9,
  RewardForTaskWatchAd = 10,
  RewardedForFreeGift = 11,
  RewardedForUpgrade = 12,
  RewardedForPowerup = 13,
  RewardedForPowerupPostLevel = 14,
  RewardedForBossDefeat = 15,
  RewardedForCoinsOnGameOver = 16,
  NativeAd = 17,
};

// Kind of ad, as the show reports name it.
enum class AdType : int32_t { AppOpen = 0, Banner = 1, Interstitial = 2, Rewarded = 3, Native = 4 };

// The member's name ("RewardedForRevive"); "Unknown" outside the enumeration.
constexpr std::string_view AdTypeEnumName(AdTypeEnum p) {
  switch (p) {
    case AdTypeEnum::None: return "None";
    case AdTypeEnum::BannerAd: return "BannerAd";
    case AdTypeEnum::AppOpenAd: return "AppOpenAd";
    case AdTypeEnum::Interstitial: return "Interstitial";
    case AdTypeEnum::InterstitialForHome: return "InterstitialForHome";
    case AdTypeEnum::InterstitialForRetry: return "InterstitialForRetry";
    case AdTypeEnum::RewardedForStars: return "RewardedForStars";
    case AdTypeEnum::RewardedForMedals: return "RewardedForMedals";
    case AdTypeEnum::RewardedForRevive: return "RewardedForRevive";
    case AdTypeEnum::RewardedForMultiply: return "RewardedForMultiply";
    case AdTypeEnum::RewardForTaskWatchAd: return "RewardForTaskWatchAd";
    case AdTypeEnum::RewardedForFreeGift: return "RewardedForFreeGift";
    case AdTypeEnum::RewardedForUpgrade: return "RewardedForUpgrade";
    case AdTypeEnum::RewardedForPowerup: return "RewardedForPowerup";
    case AdTypeEnum::RewardedForPowerupPostLevel: return "RewardedForPowerupPostLevel";
    case AdTypeEnum::RewardedForBossDefeat: return "RewardedForBossDefeat";
    case AdTypeEnum::RewardedForCoinsOnGameOver: return "RewardedForCoinsOnGameOver";
    case AdTypeEnum::NativeAd: return "NativeAd";
  }
  return "Unknown";
}

constexpr bool IsInterstitialPlacement(AdTypeEnum p) {
  return p == AdTypeEnum::Interstitial || p == AdTypeEnum::InterstitialForHome ||
         p == AdTypeEnum::InterstitialForRetry;
}

}  // namespace game
