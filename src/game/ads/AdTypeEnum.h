#pragma once
// Ad placements. Screens name the ad they want by placement; the value of each member is
// fixed (reports and logs carry it).
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_AD_TYPE_ENUMS(X)     \
  X(None, 0)                         \
  X(BannerAd, 1)                     \
  X(AppOpenAd, 2)                    \
  X(Interstitial, 3)                 \
  X(InterstitialForHome, 4)          \
  X(InterstitialForRetry, 5)         \
  X(RewardedForStars, 6)             \
  X(RewardedForMedals, 7)            \
  X(RewardedForRevive, 8)            \
  X(RewardedForMultiply, 9)          \
  X(RewardForTaskWatchAd, 10)        \
  X(RewardedForFreeGift, 11)         \
  X(RewardedForUpgrade, 12)          \
  X(RewardedForPowerup, 13)          \
  X(RewardedForPowerupPostLevel, 14) \
  X(RewardedForBossDefeat, 15)       \
  X(RewardedForCoinsOnGameOver, 16)  \
  X(NativeAd, 17)

namespace game {

enum class AdTypeEnum : int32_t { VELTRAX_AD_TYPE_ENUMS(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(AdTypeEnum, VELTRAX_AD_TYPE_ENUMS)

// Kind of ad, as the show reports name it.
enum class AdType : int32_t { AppOpen = 0, Banner = 1, Interstitial = 2, Rewarded = 3, Native = 4 };

// The member's name ("RewardedForRevive"); "Unknown" outside the enumeration.
constexpr std::string_view AdTypeEnumName(AdTypeEnum p) { return engine::EnumName(p, kAdTypeEnumNames, "Unknown"); }

constexpr bool IsInterstitialPlacement(AdTypeEnum p) {
  return p == AdTypeEnum::Interstitial || p == AdTypeEnum::InterstitialForHome ||
         p == AdTypeEnum::InterstitialForRetry;
}

}  // namespace game
