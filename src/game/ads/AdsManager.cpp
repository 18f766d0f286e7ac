#include "game/ads/AdsManager.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/TestAdOverlay.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MenuController.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/ReviveMenuOld.h"
#include "game/outcome/RewardMultiplier.h"
#include "game/session/EventHandler.h"
#include "game/session/Utils.h"
#include "platform/journal/Journal.h"

namespace game {

namespace {
constexpr std::string_view kNetwork = "TestAd";

void StopLoadingOverlay() {
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StopLoading(false);
}

template <class T>
T* ScreenOf(MenuType type) {
  MenuController* mc = MenuController::Instance();
  if (!mc) return nullptr;
  Menu* menu = mc->GetMenu(type);
  return menu ? menu->gameObject().GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void AdsManager::SetNextTestAdOutcome(platform::AdOutcome outcome) { platform::ScriptedAdOutcomes::Push(outcome); }

void AdsManager::ShowBanner() {
  if (!bannerAdEnabled || isBannerAdShow) return;
  isBannerAdShow = true;
  engine::Log::Info("AdShow - Network: {0} Type: {1} Result: {2}", kNetwork, AdTypeEnumName(AdTypeEnum::BannerAd),
                    "test banner");
}

void AdsManager::DestroyBanner() {
  if (!bannerAdEnabled || !isBannerAdShow) return;
  isBannerAdShow = false;
  engine::Log::Info("ads: banner removed");
}

void AdsManager::ShowInterstitialAd(AdTypeEnum placement) {
  if (!interstitialAdEnabled) return;
  StartCoroutine(PlayTestAd(placement, AdType::Interstitial, {}));
}

void AdsManager::LoadAndShowRewardAd(AdTypeEnum placement, std::function<void(bool)> callback) {
  if (!Utils::CheckInternet(true) || !rewardedAdEnabled) return;
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StartLoading(true);
  StartCoroutine(PlayTestAd(placement, AdType::Rewarded, std::move(callback)));
}

engine::Coroutine AdsManager::PlayTestAd(AdTypeEnum placement, AdType kind, std::function<void(bool)> callback) {
  // One full-screen ad at a time, as on a phone: a second request while one is up fails.
  if (_showing != AdTypeEnum::None) {
    OnAdShowFailed(placement, "another ad is on screen");
    if (callback) callback(false);
    co_return;
  }
  _showing = placement;
  const char* format = kind == AdType::Rewarded ? "rewarded" : "interstitial";
  platform::Journal::Write("ad_request", {{"network", kNetwork}, {"format", format}, {"placement", AdTypeEnumName(placement)}});
  if (engine::World* world = engine::World::Current()) _overlay = TestAdOverlay::Create(*world, placement, kind);
  OnAdShowStart(placement, "test ad");
  StopLoadingOverlay();
  co_await engine::WaitForSecondsRealtime(testAdSeconds);

  const platform::AdOutcome outcome = platform::ScriptedAdOutcomes::TakeNext().value_or(defaultTestAdOutcome);
  static constexpr const char* kResults[] = {"completed", "skipped", "failed"};
  platform::Journal::Write("ad_outcome", {{"network", kNetwork}, {"format", format}, {"placement", AdTypeEnumName(placement)},
                                          {"result", kResults[static_cast<int>(outcome)]}});
  if (engine::GameObject* overlay = _overlay.get()) overlay->world().Destroy(overlay);
  _overlay = nullptr;
  _showing = AdTypeEnum::None;
  switch (outcome) {
    case platform::AdOutcome::Completed:
      // The reward first, so the requester's callback can tell that it was paid.
      OnAdShowComplete(placement, "completed");
      if (callback) callback(true);
      break;
    case platform::AdOutcome::Skipped:
      if (callback) callback(true);
      break;
    case platform::AdOutcome::Failed:
      OnAdShowFailed(placement, "failed");
      if (callback) callback(false);
      break;
  }
  OnAdClose(placement, platform::AdOutcome::Skipped == outcome ? "skipped" : "closed");
}

void AdsManager::OnAdShowStart(AdTypeEnum placement, std::string_view text) {
  isAdShowing = true;
  engine::Log::Info("Ad ShowStart - Network: {0} Type: {1} Result: {2}", kNetwork, AdTypeEnumName(placement), text);
}

void AdsManager::OnAdShowComplete(AdTypeEnum placement, std::string_view text) {
  if (IsInterstitialPlacement(placement)) {
    engine::Log::Info("ads: the next {0} is ready (test ad)", AdTypeEnumName(placement));
  } else {
    GrantReward(placement);
  }
  engine::Log::Info("Ad ShowComplete - Network: {0} Type: {1} Result: {2}", kNetwork, AdTypeEnumName(placement), text);
}

void AdsManager::OnAdShowFailed(AdTypeEnum placement, std::string_view text) {
  engine::Log::Info("Ad ShowFailed - Network: {0} Type: {1} Result: {2}", kNetwork, AdTypeEnumName(placement), text);
}

void AdsManager::OnAdClose(AdTypeEnum placement, std::string_view text) {
  isAdShowing = false;
  engine::Log::Info("Ad Close - Network: {0} Type: {1} Result: {2}", kNetwork, AdTypeEnumName(placement), text);
}

void AdsManager::GrantReward(AdTypeEnum placement) {
  switch (placement) {
    case AdTypeEnum::RewardedForRevive:
      if (auto* revive = ScreenOf<ReviveMenu>(MenuType::Revive)) revive->ReviveFunction();
      return;
    case AdTypeEnum::RewardedForMultiply: {
      MenuController* mc = MenuController::Instance();
      if (mc && mc->GetCurrentMenu() == MenuType::CompleteStage) {
        if (auto* multiplier = ScreenOf<RewardMultiplier>(MenuType::CompleteStage)) multiplier->MultiplyReward();
      } else if (auto* complete = ScreenOf<LevelCompleteAnim>(MenuType::LevelComplete)) {
        complete->RewardMultiplyAdCallback();
      }
      return;
    }
    case AdTypeEnum::RewardedForPowerup:
      // The powerup button that asked for the ad hears this and applies its powerup.
      EventHandler::InvokePowerupByAd();
      return;
    case AdTypeEnum::RewardedForUpgrade:
      // The upgrade row that asked for the ad hears this and grants its level.
      EventHandler::InvokeUpgradeByAd();
      return;
    case AdTypeEnum::RewardedForCoinsOnGameOver:
      if (auto* old = ScreenOf<ReviveMenuOld>(MenuType::OldRevive)) old->CallbackOnStarsOnGameOver();
      return;
    default:
      // The other placements are rewarded by the features that ask for them.
      engine::Log::Info("ads: no reward route for {0} yet", AdTypeEnumName(placement));
      return;
  }
}

}  // namespace game
