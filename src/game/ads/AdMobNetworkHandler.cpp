/*
 * Turns ad requests made by placement into calls on a SimulatedAdNetwork and its answers into
 * reports to _callBack. Loads pass through Load, which finds the ad's id and keeps the request in
 * _loading until the answer arrives. For interstitial and rewarded ads the answer sets a ready
 * flag per placement; showing one clears the flag, and listener events then report the rest of its
 * life. Banner and native ads are views rather than one-time shows, and they use request numbers
 * to ignore answers that come too late.
 */
#include "game/ads/AdMobNetworkHandler.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/device/Device.h"

namespace game {

namespace {
constexpr AdNetwork kNetwork = AdNetwork::AdMob;

bool Offline() { return platform::Device::internetReachability() == platform::NetworkReachability::NotReachable; }

std::string ErrorText(const SimulatedAdNetwork::Error& e) { return std::string(e.code) + ": " + std::string(e.message); }
}  // namespace

AdMobNetworkHandler::AdMobNetworkHandler(const AdsPlacements& placements, IAdNetworkCallBackHandler& callBack,
                                         IAdNetworkInitializeHandler& initializeHandler, engine::Behaviour& host)
    : _adsIds(placements.AndroidIds()), _callBack(callBack), _initializeHandler(initializeHandler), _sdk("AdMob", host) {}

const std::string& AdMobNetworkHandler::IdOf(AdTypeEnum placement) const {
  // Static because the function returns a reference: a local string for an unlisted placement
  // would be gone by the time the caller read it.
  static const std::string kNone;
  auto it = _adsIds.find(placement);
  return it == _adsIds.end() ? kNone : it->second;
}

std::string AdMobNetworkHandler::Response() const { return "simulated " + _sdk.name() + " response"; }

void AdMobNetworkHandler::Load(Format format, AdTypeEnum placement,
                               std::function<void(const SimulatedAdNetwork::Error*)> done) {
  // Entered before the SDK call, so the erase in the answer finds the entry however soon that
  // answer comes.
  _loading.insert({format, placement});
  _sdk.Load(format, IdOf(placement), placement, [this, format, placement, done = std::move(done)](const SimulatedAdNetwork::Error* e) {
    // Erased before done runs, so done may request the same ad again without LoadFullScreen taking
    // it for a load still in flight.
    _loading.erase({format, placement});
    done(e);
  });
}

void AdMobNetworkHandler::InitializeAds() {
  _isInitializing = true;
  _sdk.Initialize([this](bool ok) {
    if (!ok) {
      _firstInit = false;
      // On success and failure alike the flags are settled before the handler hears of it, so a
      // handler that calls back into this class sees the final state.
      _isInitializing = false;
      _initializeHandler.OnInitializeFailed(kNetwork, "Admob Initialization Failed");
      return;
    }
    engine::Log::Info("Adapter {0} is {1}", "SimulatedAdMob", "Ready");
    _firstInit = true;
    _isInitializing = false;
    _initializeHandler.OnInitializeComplete(kNetwork, "Admob Initialization complete");
  });
}

void AdMobNetworkHandler::IsInitialized(Result callback) {
  if (Offline() && !_firstInit && !_isInitializing) {
    InitializeAds();
    callback(false);
    return;
  }
  callback(true);
}

// --- Interstitials ---

bool AdMobNetworkHandler::IsInInterstitialReady(AdTypeEnum placement) {
  // Both must agree: the flag says an ad landed and has not been shown, the SDK says it still
  // holds one. Looking up a placement for the first time adds it to the map as false.
  return _interstitialAds[placement] && _sdk.HasLoaded(Format::Interstitial, IdOf(placement));
}

void AdMobNetworkHandler::LoadFullScreen(Format format, AdTypeEnum placement, std::map<AdTypeEnum, bool>& ready,
                                         std::string_view failedText, std::string_view loadedText,
                                         std::string_view startingText) {
  // A repeated request ends here with no report of its own. If a load is in flight, its answer
  // serves both requests.
  if (ready[placement] || _loading.count({format, placement})) return;
  if (!startingText.empty()) engine::Log::Info(startingText);
  // The texts are copied into strings because the answer may come after the caller's views have
  // expired. ready can be captured by reference because the callers pass member maps, not locals.
  Load(format, placement,
       [this, placement, &ready, failed = std::string(failedText),
        loaded = std::string(loadedText)](const SimulatedAdNetwork::Error* e) {
    if (e) {
      _callBack.OnAdLoadFailed(kNetwork, placement, engine::Format(failed, ErrorText(*e)));
      return;
    }
    // Set before the report, so a manager that shows the ad straight from OnAdLoaded finds it
    // ready.
    ready[placement] = true;
    _callBack.OnAdLoaded(kNetwork, placement, engine::Format(loaded, Response()));
  });
}

void AdMobNetworkHandler::LoadInterstitialAd(AdTypeEnum placement) {
  LoadFullScreen(Format::Interstitial, placement, _interstitialAds,
                 "Admob Interstitial ad failed to load an ad with error :{0} ",
                 "Interstitial ad loaded with response : {0}", "Loading the interstitial ad.");
}

// With no ad ready this only starts a load. The ad is not shown when it lands, so the caller has
// to ask again.
void AdMobNetworkHandler::ShowInterstitialAd(AdTypeEnum placement) {
  if (!IsInInterstitialReady(placement)) {
    LoadInterstitialAd(placement);
    return;
  }
  // Reported before the SDK is called, so the show start comes ahead of the events below.
  _callBack.OnAdShowStart(kNetwork, AdType::Interstitial, placement, "Interstitial ad start showing.");
  _adType = placement;
  _interstitialAds[placement] = false;  // a shown ad is used up
  SimulatedAdNetwork::ShowListener events;
  events.opened = [this, placement] {
    _callBack.OnAdShow(kNetwork, AdType::Interstitial, placement, "Interstitial ad full screen content opened.");
  };
  events.closed = [this, placement](bool) {
    _callBack.OnAdShowComplete(kNetwork, placement, "Interstitial ad full screen content closed.");
    _callBack.OnAdClose(kNetwork, placement, "Interstitial ad full screen content closed.");
    // Cleared after both reports, so ShowingPlacement() still names this ad while they are being
    // handled.
    _adType = AdTypeEnum::None;
  };
  events.failed = [this, placement](const SimulatedAdNetwork::Error& e) {
    _callBack.OnAdShowFailed(
        kNetwork, placement, engine::Format("Interstitial ad failed to open full screen content with error :{0} ", ErrorText(e)));
    // A failed show must clear this too, or ShowingPlacement() would go on naming an ad that never
    // opened. The ready flag stays false, so the next show request begins with a load.
    _adType = AdTypeEnum::None;
  };
  _sdk.Show(Format::Interstitial, IdOf(placement), placement, std::move(events));
}

// --- Rewarded ---

bool AdMobNetworkHandler::IsRewardedReady(AdTypeEnum placement) {
  return _rewardAds[placement] && _sdk.HasLoaded(Format::Rewarded, IdOf(placement));
}

// Passes no starting text, so unlike an interstitial the request goes out without a log line.
void AdMobNetworkHandler::LoadRewardedAd(AdTypeEnum placement) {
  LoadFullScreen(Format::Rewarded, placement, _rewardAds, "Admob Rewarded ad failed to load an ad with error : {0}",
                 "Admob Rewarded ad loaded with response : {0}");
}

// Does not check for a loaded ad itself: callers test IsRewardedReady first.
void AdMobNetworkHandler::ShowRewardedSteps(AdTypeEnum placement) {
  _callBack.OnAdShowStart(kNetwork, AdType::Rewarded, placement, "Rewarded ad start showing.");
  _adType = placement;
  _rewardAds[placement] = false;
  SimulatedAdNetwork::ShowListener events;
  events.opened = [this, placement] {
    _callBack.OnAdShow(kNetwork, AdType::Rewarded, placement, "Rewarded ad full screen content opened.");
    // Read by LoadAndShowRewardedAd when its load lands, to learn whether some rewarded ad has
    // opened since the request was made.
    _rewardedCalled = true;
  };
  // The reward goes with the close, whether or not the player watched to the end.
  events.closed = [this, placement](bool closedEarly) {
    if (!closedEarly) engine::Log::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", "Reward", 1);
    _callBack.OnAdShowComplete(kNetwork, placement, "Rewarded ad full screen content closed.");
    _callBack.OnAdClose(kNetwork, placement, "Rewarded ad full screen content closed.");
    _adType = AdTypeEnum::None;
  };
  events.failed = [this, placement](const SimulatedAdNetwork::Error& e) {
    _callBack.OnAdShowFailed(kNetwork, placement,
                             engine::Format("Rewarded ad failed to open full screen content with error : {0}", ErrorText(e)));
    _adType = AdTypeEnum::None;
  };
  _sdk.Show(Format::Rewarded, IdOf(placement), placement, std::move(events));
}

// The callback says whether a show was begun, not how it ended: false means a load was requested
// instead, and true can still be followed by OnAdShowFailed.
void AdMobNetworkHandler::ShowRewardedAd(AdTypeEnum placement, Result callback) {
  if (!IsRewardedReady(placement)) {
    LoadRewardedAd(placement);
    callback(false);
    return;
  }
  ShowRewardedSteps(placement);
  callback(true);
}

void AdMobNetworkHandler::LoadAndShowRewardedAd(AdTypeEnum placement, Result callback) {
  _rewardedCalled = false;
  // Drops a mark left from before. CancelLoadAndShow can leave one during a plain LoadRewardedAd,
  // whose answer never looks at the marks, and it would stop this request from showing its ad.
  _cancelled.erase(placement);
  // An ad already in hand is discarded and loaded anew, not shown. The flag goes down with it, so
  // IsRewardedReady is false until the new ad lands.
  if (_rewardAds[placement]) _sdk.Discard(Format::Rewarded, IdOf(placement));
  _rewardAds[placement] = false;
  Load(Format::Rewarded, placement, [this, placement, callback = std::move(callback)](const SimulatedAdNetwork::Error* e) {
    if (e) {
      _callBack.OnAdLoadFailed(kNetwork, placement,
                               engine::Format("Admob Rewarded ad failed to load an ad with error : {0}", ErrorText(*e)));
      return;
    }
    _rewardAds[placement] = true;
    _callBack.OnAdLoaded(kNetwork, placement, engine::Format("Admob Rewarded ad loaded with response : {0}", Response()));
    // Nobody waits for it any more: keep it for the next request.
    if (_cancelled.erase(placement)) return;
    // If another rewarded ad opened while this one was loading, _rewardedCalled is true and a
    // second ad is not put on top of it. The caller gets false, and the loaded ad stays ready for
    // a later ShowRewardedAd.
    if (IsRewardedReady(placement) && !_rewardedCalled) {
      ShowRewardedSteps(placement);
      callback(true);
    } else {
      callback(false);
    }
  });
}

// Stops nothing in the SDK; it only marks a load still in flight. When a marked load-and-show
// lands, the ad is flagged ready and reported as loaded, the mark is removed, and neither the show
// nor the callback follows. The next ShowRewardedAd can then play it without waiting.
void AdMobNetworkHandler::CancelLoadAndShow(AdTypeEnum placement) {
  if (_loading.count({Format::Rewarded, placement})) _cancelled.insert(placement);
}

// --- Banner ---

void AdMobNetworkHandler::ShowBannerAd(AdTypeEnum) {
  if (!_bannerView) {
    engine::Log::Info("Creating banner view");
    _sdk.HideView(Format::Banner);
    _bannerView = true;
  }
  const int request = ++_bannerRequest;
  engine::Log::Info("Loading banner ad.");
  Load(Format::Banner, AdTypeEnum::BannerAd, [this, request](const SimulatedAdNetwork::Error* e) {
    // If two calls in a row take numbers 1 and 2, the answer to 1 no longer matches and is dropped
    // without a report; only the answer to 2 reaches the view.
    if (request != _bannerRequest || !_bannerView) return;
    if (e) {
      _callBack.OnAdLoadFailed(kNetwork, AdTypeEnum::BannerAd,
                               engine::Format("Banner view failed to load an ad with error :{0}", ErrorText(*e)));
      return;
    }
    _sdk.Discard(Format::Banner, IdOf(AdTypeEnum::BannerAd));  // the view holds it
    _sdk.ShowView(Format::Banner, AdTypeEnum::BannerAd);
    const std::string text = engine::Format("Banner view loaded an ad with response : {0}", Response());
    // For a banner the show is reported before the load, both with the same text, because the view
    // is already up by then.
    _callBack.OnAdShow(kNetwork, AdType::Banner, AdTypeEnum::BannerAd, text);
    _callBack.OnAdLoaded(kNetwork, AdTypeEnum::BannerAd, text);
  });
}

void AdMobNetworkHandler::DestroyBannerAd() {
  // Returning early cannot miss a load in flight, since ShowBannerAd sets _bannerView before it
  // asks for one.
  if (!_bannerView) return;
  engine::Log::Info("Destroying banner ad.");
  _sdk.HideView(Format::Banner);
  _bannerView = false;
  // Makes the number of any banner load still in flight out of date, so its answer cannot bring
  // the view back.
  ++_bannerRequest;
}

// --- App open ---

void AdMobNetworkHandler::ShowAppOpenAd(AdTypeEnum) {
  // A constant known at compile time, so the lambdas below can use it without capturing it.
  const AdTypeEnum placement = AdTypeEnum::AppOpenAd;
  // There is no ready flag for app-open ads: each call loads one and shows it as soon as it lands.
  Load(Format::AppOpen, placement, [this](const SimulatedAdNetwork::Error* e) {
    // Only a real ad is shown: a load that brought none is a failure.
    if (e || !_sdk.HasLoaded(Format::AppOpen, IdOf(placement))) {
      // e is null when the load reported success but the SDK holds nothing; the text then ends in
      // "no ad".
      _callBack.OnAdLoadFailed(kNetwork, placement,
                               engine::Format("app open ad failed to load an ad with error : {0}",
                                              e ? ErrorText(*e) : std::string("no ad")));
      return;
    }
    _callBack.OnAdLoaded(kNetwork, placement, engine::Format("App open ad loaded with response : {0}", Response()));
    _appOpen = true;
    _callBack.OnAdShowStart(kNetwork, AdType::AppOpen, placement, "App Open ad start showing.");
    SimulatedAdNetwork::ShowListener events;
    events.opened = [this] {
      _callBack.OnAdShow(kNetwork, AdType::AppOpen, placement, "App open ad full screen content opened");
    };
    events.closed = [this](bool) {
      _appOpen = false;
      _callBack.OnAdShowComplete(kNetwork, placement, "App open ad full screen content closed.");
      _callBack.OnAdClose(kNetwork, placement, "App open ad full screen content closed.");
    };
    events.failed = [this](const SimulatedAdNetwork::Error& err) {
      _callBack.OnAdShowFailed(kNetwork, placement,
                               engine::Format("App open ad failed to open full screen content with error : {0}", ErrorText(err)));
      _appOpen = false;
    };
    _sdk.Show(Format::AppOpen, IdOf(placement), placement, std::move(events));
  });
}

// --- Native overlay ---

void AdMobNetworkHandler::LoadNativeAd(AdTypeEnum placement, Result callback) {
  // Takes down the current overlay and also outdates any load in flight, so at most one native
  // request counts at a time.
  DestroyNativeAd();
  const int request = ++_nativeRequest;
  engine::Log::Info("Loading native overlay ad.");
  Load(Format::Native, placement, [this, placement, request, callback = std::move(callback)](const SimulatedAdNetwork::Error* e) {
    // Starting from 0, the first call takes number 2, one step from DestroyNativeAd and one of its
    // own, and a second call takes 4. The first answer then compares 2 with 4 and is dropped, and
    // its callback does not run.
    if (request != _nativeRequest) return;
    if (e) {
      engine::Log::Error("Native Overlay ad failed to load an ad  with error: {0}", ErrorText(*e));
      _callBack.OnAdLoadFailed(kNetwork, placement,
                               engine::Format("Admob Native Overlay ad ad failed to load an ad with error : {0}", ErrorText(*e)));
      callback(false);
      return;
    }
    _callBack.OnAdLoaded(kNetwork, placement, engine::Format("Admob Native Overlay ad ad loaded with response : {0}", Response()));
    _sdk.Discard(Format::Native, IdOf(placement));  // the overlay holds it
    _nativeOverlayAd = true;
    engine::Log::Info("Rendering Native Overlay ad.");
    _sdk.ShowView(Format::Native, placement);
    // Called last, so the overlay is already up when the caller hears true.
    callback(true);
  });
}

void AdMobNetworkHandler::DestroyNativeAd() {
  // Counted before the early return: while a load is in flight there is no overlay yet, but its
  // answer must still be made out of date.
  ++_nativeRequest;
  if (!_nativeOverlayAd) return;
  engine::Log::Info("Destroying native overlay ad.");
  _sdk.HideView(Format::Native);
  _nativeOverlayAd = false;
}

// done runs before this returns, so the caller must be ready for it at the time of the call.
void AdMobNetworkHandler::OpenAdInspector(std::function<void(std::string_view error)> done) {
  // The simulated SDK's inspector has nothing to show and always opens.
  done({});
}

}  // namespace game
