#include "game/ads/AdsManager.h"

#include "engine/Log.h"

namespace game {

void AdsManager::ShowBanner() {
  if (isBannerAdShow) return;
  isBannerAdShow = true;
  engine::Log::Info("ads: banner shown");
}

void AdsManager::DestroyBanner() {
  if (!isBannerAdShow) return;
  isBannerAdShow = false;
  engine::Log::Info("ads: banner removed");
}

}  // namespace game
