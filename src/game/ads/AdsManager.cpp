/*
 * Turns placement requests into calls on one of two network adapters, and turns the adapters'
 * reports into flags, fallback loads and rewards. InitializeAdNetworkHandler builds the adapters
 * and must run first; until then both slots hold the empty adapter. A request picks a handler and
 * goes through WhenInitialized, which gathers consent again if the SDK is not up. Reports come
 * back through the OnAd methods, where completion pays the reward and a failure or close ends the
 * pending request. That request lives in _requested, _requestHandler and _requestRewarded, which
 * hold one placement at a time.
 */
#include "game/ads/AdsManager.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MenuController.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/ReviveMenuOld.h"
#include "game/outcome/RewardMultiplier.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/retention/FreeGift.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "platform/journal/Journal.h"

namespace game {

namespace {
void StopLoadingOverlay() {
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StopLoading(false);
}

// A missing controller, menu or component gives null, so callers test the result and the reward is
// dropped when its screen is gone.
template <class T>
T* ScreenOf(MenuType type) {
  MenuController* mc = MenuController::Instance();
  if (!mc) return nullptr;
  Menu* menu = mc->GetMenu(type);
  return menu ? menu->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

// `format` needs three placeholders in this order: network, placement, text.
void Report(std::string_view format, AdNetwork network, AdTypeEnum placement, std::string_view text) {
  engine::Log::Info(format, AdNetworkName(network), AdTypeEnumName(placement), text);
}
}  // namespace

void AdsManager::SetNextTestAdOutcome(platform::AdOutcome outcome) { platform::ScriptedAdOutcomes::Push(outcome); }

void AdsManager::Awake() {
  Singleton<AdsManager>::Awake();
  // The level is set on the engine's log, not on this manager, so Info lines from other code go
  // quiet too.
  if (!isLog) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
}

// --- Start-up ---

void AdsManager::InitializeAdNetworkHandler() {
  // Once per run: the networks keep their loaded ads and pending events.
  if (_initialized) return;
  // Offline, or with a fetch that never ends, the remote values never reach this manager:
  // start from the stored ones.
  bannerAdEnabled = RcPrefData::BannerAdEnabled();
  appOpenAdAdEnabled = RcPrefData::AppOpenAdEnabled();
  if (adNetworkType.size() < 2) {
    // Without both entries no network serves this run; every request meets the empty slot.
    engine::Log::Error("The ad network list has {0} entries; no ads this run", adNetworkType.size());
    // _initialized stays false here, so a later call with a longer list can still build the
    // adapters.
    return;
  }
  // Marks that the adapters are set up, not that an SDK has started; consent may still be pending
  // while initialized() is true.
  _initialized = true;
  _currentAdNetwork = adNetworkType[0];
  _secondAdNetwork = adNetworkType[1];
  _adMobHandler = std::make_unique<AdMobNetworkHandler>(admobAds, *this, *this, *this);
  _admobNetworkHandler = _adMobHandler.get();
  _unityHandler = std::make_unique<UnityAdsNetworkHandler>(unityAds, *this, *this, *this);
  _unityNetworkHandler = _unityHandler.get();
  // The slots are resolved after both adapters exist, because HandlerFor gives the empty slot for
  // a null adapter. A list of {Unity, AdMob} makes Unity current and AdMob the fallback.
  _currentAdNetworkHandler = HandlerFor(_currentAdNetwork);
  _secondAdNetworkHandler = HandlerFor(_secondAdNetwork);
  engine::Log::Info("Show Contest - {0}", _gdprScript.CanRequestAds());
  if (_gdprScript.CanRequestAds()) InitializeSdks();
  else GatherConsent();
}

// Facebook shares AdMob's adapter, so a list of {Facebook, AdMob} puts one adapter in both slots
// and leaves no fallback. AppLovin gets the empty slot.
IAdNetworkHandler* AdsManager::HandlerFor(AdNetwork network) {
  switch (network) {
    case AdNetwork::AppLovin: return &_appLovNetworkHandler;
    case AdNetwork::Unity: return _unityNetworkHandler ? _unityNetworkHandler : &_appLovNetworkHandler;
    case AdNetwork::AdMob:
    case AdNetwork::Facebook: break;
  }
  return _admobNetworkHandler ? _admobNetworkHandler : &_appLovNetworkHandler;
}

IAdNetworkHandler* AdsManager::Primary() { return _admobNetworkHandler ? _admobNetworkHandler : &_appLovNetworkHandler; }

// The null test matters before start-up, when the adapter pointers are null too and a null handler
// would otherwise match AdMob. The empty slot is named "none".
std::string_view AdsManager::NetworkNameOf(const IAdNetworkHandler* handler) const {
  if (handler && handler == _admobNetworkHandler) return "AdMob";
  if (handler && handler == _unityNetworkHandler) return "Unity";
  return "none";
}

// GdprScript drops a call made while an earlier one is still running, together with its callback,
// so several refused requests share one round.
void AdsManager::GatherConsent() {
  _gdprScript.GatherConsent([this](std::optional<std::string> error) {
    if (error) engine::Log::Error("Failed to gather consent with error: {0}", *error);
    else engine::Log::Info("Consent status: {0}", _gdprScript.ConsentStatus());
    // Checked even after an error, because a failed update leaves an earlier grant in place. A
    // declined form arrives without an error but with this check false, so no SDK starts.
    if (_gdprScript.CanRequestAds()) InitializeSdks();
  });
}

// Can run more than once: a request that finds its adapter not initialized gathers consent again,
// and a grant leads back here.
void AdsManager::InitializeSdks() {
  // The secondary network hears the player's consent before it starts.
  if (_unityHandler) _unityHandler->SetConsentMetaData(_gdprScript.CanRequestAds());
  if (_adMobHandler) _adMobHandler->InitializeAds();
  if (_unityHandler) _unityHandler->InitializeAds();
}

void AdsManager::OnInitializeComplete(AdNetwork network, std::string_view text) {
  // Compares adapters instead of enum values, so a Facebook entry in slot 0 still matches a report
  // from AdMob. The fallback network preloads nothing here; it is asked when a load fails.
  if (HandlerFor(network) == _currentAdNetworkHandler) {
    LoadInterstitialAd(AdTypeEnum::Interstitial);
    if (RcPrefData::HomeScreenAds()) LoadInterstitialAd(AdTypeEnum::InterstitialForHome);
    LoadInterstitialAd(AdTypeEnum::InterstitialForRetry);
  }
  engine::Log::Info("{0}", text);
}

void AdsManager::OnInitializeFailed(AdNetwork, std::string_view text) { engine::Log::Info("{0}", text); }

// The callback borrows `request` and `refused` by reference, and the callers' lambdas borrow their
// locals the same way, so IsInitialized has to answer before it returns. Keeping the callback for
// later would leave dangling references.
void AdsManager::WhenInitialized(IAdNetworkHandler* handler, std::function<void()> request, std::function<void(bool)> refused) {
  handler->IsInitialized([&](bool ok) {
    if (ok) {
      request();
      return;
    }
    // The refused request is not queued: once consent arrives and the SDK starts, the caller has
    // to ask again.
    GatherConsent();
    if (refused) refused(false);
  });
}

// Callers write this entry just before the adapter call, so it precedes whatever the adapter
// reports from inside that call.
void AdsManager::Journal(const IAdNetworkHandler* handler, std::string_view format, AdTypeEnum placement,
                         std::string_view action) const {
  platform::Journal::Write("ad_request", {{"network", NetworkNameOf(handler)},
                                          {"format", format},
                                          {"placement", AdTypeEnumName(placement)},
                                          {"action", action}});
}

// --- Requests ---

void AdsManager::LoadInterstitialAd(AdTypeEnum placement) {
  if (!interstitialAdEnabled) return;
  // ShowInterstitialAd prefers a ready ad on the second network, so another load is not needed
  // yet. The test uses the plain Interstitial placement, whatever `placement` was asked for.
  if (_secondAdNetworkHandler->IsInInterstitialReady(AdTypeEnum::Interstitial)) return;
  IAdNetworkHandler* handler = _currentAdNetworkHandler;
  WhenInitialized(handler, [&] {
    Journal(handler, "interstitial", placement, "load");
    handler->LoadInterstitialAd(placement);
  });
}

void AdsManager::ShowInterstitialAd(AdTypeEnum placement) {
  if (!interstitialAdEnabled) return;
  // A fallback ad that is already loaded goes first; otherwise the current network is asked,
  // without checking that it has one ready.
  IAdNetworkHandler* handler = _secondAdNetworkHandler->IsInInterstitialReady(AdTypeEnum::Interstitial)
                                   ? _secondAdNetworkHandler
                                   : _currentAdNetworkHandler;
  WhenInitialized(handler, [&] {
    Journal(handler, "interstitial", placement, "show");
    handler->ShowInterstitialAd(placement);
  });
}

void AdsManager::LoadRewardedAd(AdTypeEnum placement) {
  if (!rewardedAdEnabled) return;
  IAdNetworkHandler* handler =
      _secondAdNetworkHandler->IsRewardedReady(placement) ? _secondAdNetworkHandler : _currentAdNetworkHandler;
  WhenInitialized(handler, [&] {
    Journal(handler, "rewarded", placement, "load");
    handler->LoadRewardedAd(placement);
  });
}

// Unlike LoadAndShowRewardAd, this records no pending request, so it starts no overlay and sets no
// timeout. `callback` hears false when the SDK is not up, and nothing at all with rewarded ads
// off.
void AdsManager::ShowRewardedAd(AdTypeEnum placement, std::function<void(bool)> callback) {
  if (!rewardedAdEnabled) return;
  IAdNetworkHandler* handler =
      _secondAdNetworkHandler->IsRewardedReady(placement) ? _secondAdNetworkHandler : _currentAdNetworkHandler;
  WhenInitialized(
      handler,
      [&] {
        Journal(handler, "rewarded", placement, "show");
        handler->ShowRewardedAd(placement, callback);
      },
      callback);
}

void AdsManager::LoadAndShowRewardAd(AdTypeEnum placement, std::function<void(bool)> callback) {
  if (!Utils::CheckInternet(true) || !rewardedAdEnabled) return;
  // The second network is not consulted here, and a failed rewarded load does not fall back to it
  // either.
  IAdNetworkHandler* handler = _currentAdNetworkHandler;
  if (LoadingPanel* loading = LoadingPanel::Instance()) {
    loading->StartLoading(true);
    // The player gave up waiting: an ad that loads later must not pay whatever screen is
    // current by then.
    engine::Ref<AdsManager> self(this);
    loading->onTimedOut = [self, placement] {
      AdsManager* ads = self.get();
      // A late timeout is ignored: by then _requested is None or holds another placement. The
      // adapter is told to cancel before EndRequest, which clears the pointer to it.
      if (!ads || ads->_requested != placement) return;
      if (IAdNetworkHandler* h = ads->_requestHandler) h->CancelLoadAndShow(placement);
      ads->EndRequest(placement);
    };
  }
  // Set before the adapter is called, since an answer may arrive during that call and EndRequest
  // ignores a placement that does not match _requested.
  _requested = placement;
  _requestHandler = handler;
  _requestRewarded = false;
  engine::Ref<AdsManager> self(this);
  // Serves both as the adapter's answer and as the refusal in WhenInitialized. It captures by
  // value and holds a Ref, because an answer can come after this method has returned. On success
  // it leaves the overlay to OnAdLoaded and OnAdShow.
  auto answered = [self, placement, callback](bool started) {
    if (!started) {
      StopLoadingOverlay();
      if (AdsManager* ads = self.get()) ads->EndRequest(placement);
    }
    if (callback) callback(started);
  };
  WhenInitialized(
      handler,
      [&] {
        Journal(handler, "rewarded", placement, "load_and_show");
        handler->LoadAndShowRewardedAd(placement, answered);
      },
      answered);
}

// Several reports can end one request, such as a failed load followed by answered(false). The
// first clears _requested and later ones return at once, so the star event below goes out at most
// once per request.
void AdsManager::EndRequest(AdTypeEnum placement) {
  if (_requested != placement) return;
  // Cleared before the event goes out, so a listener that starts a new request does not have it
  // erased.
  _requested = AdTypeEnum::None;
  _requestHandler = nullptr;
  // A star ad that paid nothing (failed, timed out) still refreshes the offers' counters
  // and the pause of a run.
  if (placement == AdTypeEnum::RewardedForStars && !_requestRewarded) EventHandler::InvokeRewardCollect(false);
}

AdTypeEnum AdsManager::ShowingTestAd() const {
  // A pending request counts before its ad is on screen, so the loading time is covered as well.
  if (_requested != AdTypeEnum::None) return _requested;
  const SimulatedAdNetwork* network = SimulatedAdNetwork::OnScreen();
  return network ? network->playing() : AdTypeEnum::None;
}

void AdsManager::ShowBanner() {
  // isBannerAdShow turns true in OnAdShow, when a banner is reported up, not when it is asked for.
  if (!bannerAdEnabled || isBannerAdShow) return;
  IAdNetworkHandler* handler = _currentAdNetworkHandler;
  WhenInitialized(handler, [&] {
    Journal(handler, "banner", AdTypeEnum::BannerAd, "show");
    _bannerHandler = handler;
    handler->ShowBannerAd(AdTypeEnum::BannerAd);
  });
}

void AdsManager::DestroyBanner() {
  if (!bannerAdEnabled || !isBannerAdShow) return;
  isBannerAdShow = false;
  if (engine::GameObject* bg = bannerBgParent.get()) bg->SetActive(false);
  // The banner may have come from the fallback network: remove it where it is.
  IAdNetworkHandler* handler = _bannerHandler ? _bannerHandler : _currentAdNetworkHandler;
  _bannerHandler = nullptr;
  handler->DestroyBannerAd();
}

void AdsManager::LoadAppOpenAd() {
  if (!appOpenAdAdEnabled) return;
  // Keeps app-open ads out of a run in progress. Without a menu controller the check passes.
  if (MenuController* mc = MenuController::Instance(); mc && mc->GetCurrentMenu() == MenuType::Gameplay) return;
  // AdMob's adapter serves app-open ads whatever the order of the network list.
  IAdNetworkHandler* handler = Primary();
  WhenInitialized(handler, [&] {
    Journal(handler, "app_open", AdTypeEnum::AppOpenAd, "load_and_show");
    handler->ShowAppOpenAd(AdTypeEnum::AppOpenAd);
  });
}

void AdsManager::ShowNativeAd() {
  AdMobNetworkHandler* admob = _adMobHandler.get();
  if (!admob) return;
  WhenInitialized(admob, [&] {
    Journal(admob, "native", AdTypeEnum::NativeAd, "load_and_show");
    admob->LoadNativeAd(AdTypeEnum::NativeAd, [](bool) {});
  });
}

void AdsManager::DestroyNativeAd() {
  if (AdMobNetworkHandler* admob = _adMobHandler.get()) admob->DestroyNativeAd();
}

void AdsManager::OpenAdInspector() {
  engine::Log::Info("Opening ad Inspector.");
  AdMobNetworkHandler* admob = _adMobHandler.get();
  if (!admob) {
    engine::Log::Info("Ad Inspector failed to open with error: {0}", "no ad network");
    return;
  }
  admob->OpenAdInspector([](std::string_view error) {
    if (error.empty()) engine::Log::Info("Ad Inspector opened successfully.");
    else engine::Log::Info("Ad Inspector failed to open with error: {0}", error);
  });
}

// --- Foreground ---

void AdsManager::OnApplicationFocus(bool focused) {
  engine::Log::Info("isShowing {0}  isShowingAppOpenAd - {1}", isAdShowing, _isShowingAppOpenAd);
  if (!focused) return;
  engine::Log::Info("game resume");
  // Focus can return while an ad is still up; the two flags keep an app-open ad from being started
  // on top of it.
  if (!isAdShowing && !_isShowingAppOpenAd) StartCoroutine(AppOpenAfterResume());
}

engine::Coroutine AdsManager::AppOpenAfterResume() {
  co_await engine::WaitForSecondsRealtime(kAppOpenDelaySeconds);
  // The switch and the current menu are read after the wait, so a run started within those 0.3
  // seconds still keeps the ad away.
  LoadAppOpenAd();
}

// --- Reports ---

void AdsManager::OnAdLoaded(AdNetwork network, AdTypeEnum placement, std::string_view text) {
  StopLoadingOverlay();
  Report("Ad Loaded - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdLoadFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) {
  IAdNetworkHandler* from = HandlerFor(network);
  // Never back to the adapter that just failed: that would retry it without end.
  const bool fallback = from == _currentAdNetworkHandler && _secondAdNetworkHandler != _currentAdNetworkHandler;
  if (IsInterstitialPlacement(placement) && fallback) {
    Journal(_secondAdNetworkHandler, "interstitial", placement, "load");
    _secondAdNetworkHandler->LoadInterstitialAd(placement);
  } else if (placement == AdTypeEnum::BannerAd && fallback && !isBannerAdShow) {
    Journal(_secondAdNetworkHandler, "banner", placement, "show");
    _bannerHandler = _secondAdNetworkHandler;
    _secondAdNetworkHandler->ShowBannerAd(AdTypeEnum::BannerAd);
  }
  // Rewarded placements reach this without a fallback, so a failed load ends their request.
  EndRequest(placement);
  Report("Ad LoadFailed - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdShowStart(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) {
  // Set whatever the kind, while a banner's close does not clear it, so adapters must send this
  // report for full-screen ads only.
  isAdShowing = true;
  if (kind == AdType::AppOpen) _isShowingAppOpenAd = true;
  Report("Ad ShowStart - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdShow(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) {
  StopLoadingOverlay();
  if (kind == AdType::Banner) {
    isBannerAdShow = true;
    // Taken from the report, so DestroyBanner later reaches the adapter that showed the banner,
    // even after a fallback.
    _bannerHandler = HandlerFor(network);
    if (engine::GameObject* bg = bannerBgParent.get()) bg->SetActive(true);
  }
  Report("AdShow - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdShowComplete(AdNetwork network, AdTypeEnum placement, std::string_view text) {
  // Must be set before the close report, where EndRequest reads it. A completed RewardedForStars
  // request sends true from GrantReward and nothing more on close; one closed early sends false.
  if (placement == _requested) _requestRewarded = true;
  // An interstitial loads its successor here. Rewards are paid from this report alone, so an ad
  // closed without it pays nothing.
  if (IsInterstitialPlacement(placement)) LoadInterstitialAd(placement);
  else GrantReward(placement);
  Report("Ad ShowComplete - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdShowFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) {
  // A failed show ends the ad as a close would, or pause handling and every later
  // app-open ad stay blocked.
  isAdShowing = false;
  if (placement == AdTypeEnum::AppOpenAd) _isShowingAppOpenAd = false;
  if (IsInterstitialPlacement(placement) && HandlerFor(network) == _currentAdNetworkHandler) LoadInterstitialAd(placement);
  EndRequest(placement);
  Report("Ad ShowFailed - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::OnAdClose(AdNetwork network, AdTypeEnum placement, std::string_view text) {
  // A banner's close says nothing about the full-screen ad.
  if (placement != AdTypeEnum::BannerAd) isAdShowing = false;
  if (placement == AdTypeEnum::AppOpenAd) _isShowingAppOpenAd = false;
  EndRequest(placement);
  Report("Ad Close - Network: {0} Type: {1} Result: {2}", network, placement, text);
}

void AdsManager::GrantReward(AdTypeEnum placement) {
  // Targets are looked up now: the screen that asked may be gone (a scene reload).
  switch (placement) {
    case AdTypeEnum::RewardedForStars:
      EventHandler::InvokeRewardCollect(true);
      return;
    case AdTypeEnum::RewardedForMedals: {
      EventHandler::InvokeMedalCollectedFromAd();
      // The total is read after the first event, so medals added by that event's listeners are in
      // the number sent.
      EventHandler::InvokeMedals(GameData::Medals());
      const int level = GameManager::Instance ? GameManager::Instance->_currentLevel : 0;
      FirebaseEventHandler::LogEvent("buy_medals_by_ad", AnalyticParameter::current_level, level);
      return;
    }
    case AdTypeEnum::RewardedForRevive:
      if (auto* revive = ScreenOf<ReviveMenu>(MenuType::Revive)) revive->ReviveFunction();
      return;
    // Two screens offer the multiplier, and the current menu decides between them: CompleteStage
    // uses RewardMultiplier, anything else tries LevelComplete.
    case AdTypeEnum::RewardedForMultiply: {
      MenuController* mc = MenuController::Instance();
      if (mc && mc->GetCurrentMenu() == MenuType::CompleteStage) {
        if (auto* multiplier = ScreenOf<RewardMultiplier>(MenuType::CompleteStage)) multiplier->MultiplyReward();
      } else if (auto* complete = ScreenOf<LevelCompleteAnim>(MenuType::LevelComplete)) {
        complete->RewardMultiplyAdCallback();
      }
      return;
    }
    case AdTypeEnum::RewardForTaskWatchAd:
      if (auto* tasks = ScreenOf<DailyTaskMenu>(MenuType::DailyTask)) tasks->AdShowSuccess();
      return;
    // The event carries no placement or target, so a listener has to remember for itself that it
    // asked.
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
    case AdTypeEnum::RewardedForFreeGift:
      // The gift is taken, and its timer restarted, when the ad completes; without the
      // home screen's gift there is nothing to give.
      if (GameManager* gm = GameManager::Instance)
        if (FreeGift* gift = gm->GetFreeGift()) gift->FreeGiftCallback();
      return;
    case AdTypeEnum::RewardedForPowerupPostLevel:
    case AdTypeEnum::RewardedForBossDefeat:
      // The free gift and the boss-win panel come with their own screens.
      engine::Log::Info("ads: no screen takes the reward of {0} yet", AdTypeEnumName(placement));
      return;
    default:
      return;  // banner, app-open and native ads pay nothing
  }
}

}  // namespace game
