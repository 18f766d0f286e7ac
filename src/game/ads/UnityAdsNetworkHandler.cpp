/*
 * Turns the game's ad requests into SDK loads and shows, and the SDK's answers into reports to the
 * callback handler. A request looks up the placement's ad id, wraps its reactions in a load or
 * show listener, and hands that to SdkLoad or SdkShow, which bind it to the SDK's events.
 * Interstitial and rewarded ads keep ready flags that are cleared just before a show, so the next
 * show needs a new load. _cancelled and _bannerRequest decide what becomes of an answer that
 * arrives after the request was given up. The reactions hold a plain this pointer, so the handler
 * must still exist when the SDK calls back.
 */
#include "game/ads/UnityAdsNetworkHandler.h"

#include <cstdlib>

#include "engine/Log.h"
#include "platform/device/Device.h"

namespace game {

namespace {
constexpr AdNetwork kNetwork = AdNetwork::Unity;

// Builds the load failure text from prefix, id, code and message. With "X: ", "a", "E" and "m" the
// result is "X: a \n error : E \n message: m", where each \n is a real line break.
std::string Failure(std::string_view what, const std::string& id, std::string_view error, std::string_view message) {
  return std::string(what) + id + " \n error : " + std::string(error) + " \n message: " + std::string(message);
}
// Differs from Failure only in the capital E of its "Error" label, so merging the two would change
// the text reported for failed shows.
std::string ShowFailure(std::string_view what, const std::string& id, std::string_view error, std::string_view message) {
  return std::string(what) + id + " \n Error : " + std::string(error) + " \n message: " + std::string(message);
}
std::string Completion(std::string_view what, const std::string& id, std::string_view state) {
  return std::string(what) + id + " \n Complete Statue : " + std::string(state);
}
}  // namespace

UnityAdsNetworkHandler::UnityAdsNetworkHandler(const AdsPlacements& placements, IAdNetworkCallBackHandler& callBack,
                                               IAdNetworkInitializeHandler& initializeHandler, engine::Behaviour& host)
    : _adsIds(placements.AndroidIds()), _callBack(callBack), _initializeHandler(initializeHandler), _sdk("Unity", host) {
  // Writes both consent keys as false at once, so until SetConsentMetaData(true) is called the
  // metadata says consent was not given.
  SetConsentMetaData(false);
}

std::string UnityAdsNetworkHandler::GameId() {
  const char* id = std::getenv("VELTRAX_UNITY_GAME_ID");
  // getenv gives null for an unset variable, and the second test catches one that is set but
  // empty; both take the fallback.
  return id && *id ? std::string(id) : std::string("0000000");
}

// Returns a reference, so a placement with no id needs a string that outlives the call: the static
// kNone. Returning a temporary here would leave the caller with a dangling reference.
const std::string& UnityAdsNetworkHandler::IdOf(AdTypeEnum placement) const {
  static const std::string kNone;
  auto it = _adsIds.find(placement);
  return it == _adsIds.end() ? kNone : it->second;
}

void UnityAdsNetworkHandler::SetConsentMetaData(bool granted) {
  _metaData["gdpr.consent"] = granted;
  _metaData["privacy.consent"] = granted;
}

// A key that was never set reads as false, the same answer as refused consent. find is used
// because operator[] would add the key and cannot be called in a const method.
bool UnityAdsNetworkHandler::ConsentMetaData(std::string_view key) const {
  auto it = _metaData.find(std::string(key));
  return it != _metaData.end() && it->second;
}

void UnityAdsNetworkHandler::InitializeAds() {
  // Makes repeated calls harmless: a second call during or after a successful start neither
  // restarts the SDK nor reports to the initialize handler again.
  if (_sdk.initialized() || _sdk.initializing()) return;
  engine::Log::Info("Unity Ads game id {0}, test mode {1}", GameId(), false);
  _sdk.Initialize([this](bool ok) {
    if (ok) _initializeHandler.OnInitializeComplete(kNetwork, "Unity Ads Initialization complete");
    else _initializeHandler.OnInitializeFailed(kNetwork, "Unity Ads Initialization Failed");
  });
}

void UnityAdsNetworkHandler::IsInitialized(Result callback) {
  const bool offline = platform::Device::internetReachability() == platform::NetworkReachability::NotReachable;
  if (offline && !_sdk.initialized() && !_sdk.initializing()) {
    InitializeAds();
    callback(false);
    return;
  }
  callback(true);
}

// Binds one load to its listener. The lambda copies the id string, although id is a reference
// here, and shares ownership of the listener, so both last until the SDK drops the callback. A
// null error pointer means the load succeeded.
void UnityAdsNetworkHandler::SdkLoad(Format format, AdTypeEnum placement, std::shared_ptr<UnityAdsLoadListener> listener) {
  const std::string& id = IdOf(placement);
  _sdk.Load(format, id, placement, [id, listener](const SimulatedAdNetwork::Error* e) {
    if (e) listener->OnUnityAdsFailedToLoad(id, e->code, e->message);
    else listener->OnUnityAdsAdLoaded(id);
  });
}

// Splits the SDK's show events over one shared listener; each lambda holds its own reference to
// it, so it lives as long as any of them. Closing early is not a failure here: it arrives as a
// completion with the state "SKIPPED" instead of "COMPLETED".
void UnityAdsNetworkHandler::SdkShow(Format format, AdTypeEnum placement, std::shared_ptr<UnityAdsShowListener> listener) {
  const std::string& id = IdOf(placement);
  SimulatedAdNetwork::ShowListener events;
  events.opened = [id, listener] { listener->OnUnityAdsShowStart(id); };
  events.closed = [id, listener](bool closedEarly) { listener->OnUnityAdsShowComplete(id, closedEarly ? "SKIPPED" : "COMPLETED"); };
  events.failed = [id, listener](const SimulatedAdNetwork::Error& e) { listener->OnUnityAdsShowFailure(id, e.code, e.message); };
  _sdk.Show(format, id, placement, std::move(events));
}

// --- Interstitials ---

bool UnityAdsNetworkHandler::IsInInterstitialReady(AdTypeEnum) { return _isInterstitialReady; }

void UnityAdsNetworkHandler::LoadInterstitialAd(AdTypeEnum placement) {
  // Returns without any report, so a caller that waits for OnAdLoaded must check
  // IsInInterstitialReady first.
  if (_isInterstitialReady) return;
  SdkLoad(Format::Interstitial, placement,
          std::make_shared<UnityAdsLoadListener>(
              [this, placement](const std::string& id) {
                _isInterstitialReady = true;
                _callBack.OnAdLoaded(kNetwork, placement, "Unity Interstitial Ad loaded : AdId: " + id);
              },
              [this, placement](const std::string& id, std::string_view error, std::string_view message) {
                _isInterstitialReady = false;
                _callBack.OnAdLoadFailed(kNetwork, placement,
                                         Failure("Unity Interstitial Ad load Failed : AdId: ", id, error, message));
              }));
}

void UnityAdsNetworkHandler::ShowInterstitialAd(AdTypeEnum placement) {
  // Cleared before the show starts, because LoadInterstitialAd refuses to load while the flag is
  // set. It stays false if the show fails, so a failed show also needs a new load. The flag is not
  // tested here; that is left to the caller.
  _isInterstitialReady = false;
  SdkShow(Format::Interstitial, placement,
          std::make_shared<UnityAdsShowListener>(
              [this, placement](const std::string& id) {
                _callBack.OnAdShowStart(kNetwork, AdType::Interstitial, placement, "Unity Interstitial ad start showing.");
                _callBack.OnAdShow(kNetwork, AdType::Interstitial, placement, "Unity Interstitial Ad Show Success: " + id);
              },
              [](const std::string&) { engine::Log::Info("Unity Interstitial Ad Click"); },
              [this, placement](const std::string& id, std::string_view error, std::string_view message) {
                _callBack.OnAdShowFailed(kNetwork, placement,
                                         ShowFailure("Unity Interstitial Ad Show Failure: ", id, error, message));
              },
              [this, placement](const std::string& id, std::string_view state) {
                const std::string text = Completion("Unity Interstitial Ad Show Complete: ", id, state);
                // One SDK event gives two reports, completion first and then close, with the same
                // text. A failed show sends neither of them.
                _callBack.OnAdShowComplete(kNetwork, placement, text);
                _callBack.OnAdClose(kNetwork, placement, text);
              }));
}

// --- Rewarded ---

bool UnityAdsNetworkHandler::IsRewardedReady(AdTypeEnum placement) {
  // Uses find so that asking about a placement does not add an entry; a placement never loaded
  // counts as not ready.
  auto it = _rewardAds.find(placement);
  return it != _rewardAds.end() && it->second;
}

void UnityAdsNetworkHandler::LoadRewardedAd(AdTypeEnum placement) {
  if (IsRewardedReady(placement)) return;
  SdkLoad(Format::Rewarded, placement,
          std::make_shared<UnityAdsLoadListener>(
              [this, placement](const std::string& id) {
                _rewardAds[placement] = true;
                _callBack.OnAdLoaded(kNetwork, placement, "Unity Ad Rewarded loaded : AdId: " + id);
              },
              [this, placement](const std::string& id, std::string_view error, std::string_view message) {
                _rewardAds[placement] = false;
                _callBack.OnAdLoadFailed(kNetwork, placement,
                                         Failure("Unity Ad Rewarded load Failed : AdId: ", id, error, message));
              }));
}

// A skipped ad completes too (state SKIPPED), so the game grants the reward.
std::shared_ptr<UnityAdsShowListener> UnityAdsNetworkHandler::RewardedShowListener(AdTypeEnum placement, Result callback) {
  // Builds the listener shared by ShowRewardedAd and LoadAndShowRewardedAd, so both report a show
  // in the same way. callback gets true when the ad opens and false when the show fails;
  // completion does not call it. callback may be empty, which is why it is tested before each
  // call.
  return std::make_shared<UnityAdsShowListener>(
      [this, placement, callback](const std::string& id) {
        _callBack.OnAdShowStart(kNetwork, AdType::Rewarded, placement, "Unity Rewarded ad start showing.");
        if (callback) callback(true);
        _callBack.OnAdShow(kNetwork, AdType::Rewarded, placement, "Unity Rewarded Ad Show Success: " + id);
      },
      [](const std::string&) { engine::Log::Info("Unity Rewarded Ad Click"); },
      [this, placement, callback](const std::string& id, std::string_view error, std::string_view message) {
        if (callback) callback(false);
        _callBack.OnAdShowFailed(kNetwork, placement, ShowFailure("Unity Rewarded Ad Show Failure: ", id, error, message));
      },
      [this, placement](const std::string& id, std::string_view state) {
        const std::string text = Completion("Unity Rewarded Ad Show Complete: ", id, state);
        _callBack.OnAdShowComplete(kNetwork, placement, text);
        _callBack.OnAdClose(kNetwork, placement, text);
      });
}

void UnityAdsNetworkHandler::ShowRewardedAd(AdTypeEnum placement, Result callback) {
  // With no ad ready this call only starts a load: nothing is shown, and callback is not kept for
  // later. LoadAndShowRewardedAd is the variant that shows the ad when its load ends.
  if (!IsRewardedReady(placement)) {
    LoadRewardedAd(placement);
    return;
  }
  _rewardAds[placement] = false;
  SdkShow(Format::Rewarded, placement, RewardedShowListener(placement, std::move(callback)));
}

void UnityAdsNetworkHandler::LoadAndShowRewardedAd(AdTypeEnum placement, Result callback) {
  // Drops a cancel left from an earlier request. Otherwise a CancelLoadAndShow made when nothing
  // was pending would stop this new request from showing its ad.
  _cancelled.erase(placement);
  SdkLoad(Format::Rewarded, placement,
          std::make_shared<UnityAdsLoadListener>(
              [this, placement, callback](const std::string& id) {
                // Nobody waits for it any more: keep it for the next request.
                if (_cancelled.erase(placement)) {
                  _rewardAds[placement] = true;
                } else {
                  SdkShow(Format::Rewarded, placement, RewardedShowListener(placement, callback));
                }
                _callBack.OnAdLoaded(kNetwork, placement, "Unity Ad Rewarded loaded : AdId: " + id);
              },
              [this, placement, callback](const std::string& id, std::string_view error, std::string_view message) {
                // The request ends here too, so its cancel mark must go with it. callback hears
                // false even if the request was cancelled.
                _cancelled.erase(placement);
                if (callback) callback(false);
                _callBack.OnAdLoadFailed(kNetwork, placement,
                                         Failure("Unity Ad Rewarded load Failed : AdId: ", id, error, message));
              }));
}

// Only leaves a mark; the load itself goes on and its answer decides what to do with the ad.
void UnityAdsNetworkHandler::CancelLoadAndShow(AdTypeEnum placement) { _cancelled.insert(placement); }

// --- Banner ---

void UnityAdsNetworkHandler::ShowBannerAd(AdTypeEnum) {
  // Gives this request its own number, so late answers can be told apart. If the first call takes
  // 1 and DestroyBannerAd then raises the counter to 2, the answer to request 1 sees 1 != 2 and
  // does nothing. A second ShowBannerAd outdates the first in the same way.
  const int request = ++_bannerRequest;
  SdkLoad(Format::Banner, AdTypeEnum::BannerAd,
          std::make_shared<UnityAdsLoadListener>(
              [this, request](const std::string& id) {
                if (request != _bannerRequest) return;
                _callBack.OnAdLoaded(kNetwork, AdTypeEnum::BannerAd, "Unity Ad Banner loaded");
                _sdk.Discard(Format::Banner, id);  // the view holds it
                _sdk.ShowView(Format::Banner, AdTypeEnum::BannerAd);
                _callBack.OnAdShow(kNetwork, AdType::Banner, AdTypeEnum::BannerAd, "Unity Banner Ad Show success");
              },
              [this, request](const std::string&, std::string_view, std::string_view message) {
                if (request != _bannerRequest) return;
                _callBack.OnAdLoadFailed(kNetwork, AdTypeEnum::BannerAd, "Banner Error: " + std::string(message));
              }));
}

void UnityAdsNetworkHandler::DestroyBannerAd() {
  // Must come before the early return: a banner still loading has no view yet, and raising the
  // number is what stops it from appearing later. OnAdClose is sent only if a view was really on
  // screen.
  ++_bannerRequest;
  if (!_sdk.ViewShown(Format::Banner)) return;
  _sdk.HideView(Format::Banner);
  _callBack.OnAdClose(kNetwork, AdTypeEnum::BannerAd, "Unity Banner Ad close");
}

// --- App open ---

void UnityAdsNetworkHandler::ShowAppOpenAd(AdTypeEnum) { engine::Log::Info("App Open Ad not support"); }

}  // namespace game
