/*
 * Turns a press into a powerup, paid for with a stored charge or with a rewarded ad. The charge
 * path in OnClick finishes at once. The ad path starts in BuyByAd, which stops time and sets
 * _adPending, and it ends either in OnPowerupByAd with the powerup or in EndAdWithoutReward with
 * nothing. Both ends clear the flags and set the time scale back to 1, so a new way out of the ad
 * path must do the same.
 */
#include "game/powerups/PowerupBtn.h"

#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MenuController.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

struct KindReport {
  AnalyticsEvent event;
  TaskIds task;
};

// Types without a case of their own are reported as shield uses.
KindReport ReportFor(PowerupType type) {
  switch (type) {
    case PowerupType::powerMissiles: return {AnalyticsEvent::multi_used, TaskIds::USE_MULTIPLE_BULLET_POWER_X_TIMES};
    case PowerupType::freeze: return {AnalyticsEvent::freeze_used, TaskIds::USE_FREEZE_POWER_X_TIMES};
    default: return {AnalyticsEvent::shield_used, TaskIds::USE_SHIELD_POWER_X_TIMES};
  }
}

// Mirrors Count: a kind handled in one needs its case in the other, or its charges are read but
// not stored.
void SetCount(PowerupType type, int value) {
  switch (type) {
    case PowerupType::Shield: GameData::SetShieldPowerupCount(value); break;
    case PowerupType::powerMissiles: GameData::SetBulletPowerupCount(value); break;
    case PowerupType::freeze: GameData::SetFreezePowerupCount(value); break;
    default: break;
  }
}

void AdvanceTask(TaskIds id) {
  if (MenuController* mc = MenuController::Instance())
    if (auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask)) tasks->UpdateTask(id);
}

// A rewarded ad is loading or on screen.
bool AdInProgress() {
  const AdsManager* ads = AdsManager::Instance();
  const LoadingPanel* loading = LoadingPanel::Instance();
  // A test ad and the loading panel count as well, so the short stretch before an ad appears is
  // not taken for its end.
  return (ads && (ads->isAdShowing || ads->ShowingTestAd() != AdTypeEnum::None)) ||
         (loading && loading->IsLoadingActive());
}

}  // namespace

int PowerupBtn::Count(PowerupType type) {
  switch (type) {
    case PowerupType::Shield: return GameData::ShieldPowerupCount();
    case PowerupType::powerMissiles: return GameData::BulletPowerupCount();
    case PowerupType::freeze: return GameData::FreezePowerupCount();
    default: return 0;
  }
}

void PowerupBtn::Awake() { _powerUpUseBtn = gameObject().GetComponent<ui::Button>(); }

void PowerupBtn::OnEnable() {
  EventHandler::PauseAction.Subscribe(this, &PowerupBtn::OnPauseAction);
  EventHandler::PowerupByAd.Subscribe(this, &PowerupBtn::OnPowerupByAd);
  EventHandler::WinSeqStarted.Subscribe(this, &PowerupBtn::OnWinSeqStarted);
  if (ui::Image* icon = _adIcon.get())
    if (const GameManager* gm = GameManager::Instance) icon->color = gm->levelCol.WithAlpha(1);
  // Enabling the button forgets an earlier ad request, so a reward for it that comes later is
  // ignored here.
  _powerupByAdCalled = false;
  _adPending = false;
  if (ui::Button* b = _powerUpUseBtn.get()) b->interactable = true;
  Refresh();
}

void PowerupBtn::Start() {
  // Added in Start and removed in OnDestroy, because OnEnable can run many times and would stack
  // up handlers.
  if (ui::Button* b = _powerUpUseBtn.get()) b->onClick.AddListener([this] { OnClick(); });
  Refresh();
}

void PowerupBtn::OnDisable() {
  EventHandler::PauseAction.Unsubscribe(this, &PowerupBtn::OnPauseAction);
  EventHandler::PowerupByAd.Unsubscribe(this, &PowerupBtn::OnPowerupByAd);
  EventHandler::WinSeqStarted.Unsubscribe(this, &PowerupBtn::OnWinSeqStarted);
}

void PowerupBtn::OnDestroy() {
  if (ui::Button* b = _powerUpUseBtn.get()) b->onClick.RemoveAllListeners();
}

void PowerupBtn::Refresh() {
  const int count = Count(_powerUpType);
  ui::Text* text = _powerupText.get();
  if (text) {
    text->text = std::to_string(count);
    if (engine::GameObject* badge = text->gameObject().parent()) badge->SetActive(count > 0);
  }
  // A count below zero is treated like zero, here and in OnClick.
  if (ui::Image* icon = _adIcon.get()) icon->gameObject().SetActive(count <= 0);
}

void PowerupBtn::OnClick() {
  GameManager* gm = GameManager::Instance;
  // A dead player's press must not use up a charge or open an ad.
  if (!gm || !gm->_PlayerIsLiving) return;
  const int count = Count(_powerUpType);
  if (count <= 0) {
    // The use is counted when the ad pays, not here.
    BuyByAd();
    return;
  }
  gm->ApplyPowerup(_powerUpType);
  // The new count is stored before Refresh, which reads it back: a press at 1 leaves 0, hides the
  // badge and shows the ad icon.
  SetCount(_powerUpType, count - 1);
  Refresh();
  ReportUse(false);
  EventHandler::InvokePowerupUsed();
}

// A use paid by an ad is logged without a parameter, one paid by a charge with the current star
// balance. Both advance the task of the kind and the general powerup task.
void PowerupBtn::ReportUse(bool byAd) {
  const KindReport r = ReportFor(_powerUpType);
  if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance()) {
    if (byAd)
      fa->FirebaseAnalyticEvent(r.event, AnalyticParameter::None, 0);
    else
      fa->FirebaseAnalyticEvent(r.event, AnalyticParameter::coin_count, GameData::Stars());
  }
  AdvanceTask(r.task);
  AdvanceTask(TaskIds::USE_X_POWERUPS);
}

void PowerupBtn::BuyByAd() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || _adPending) return;
  engine::Time::SetTimeScale(0);
  // Set before the request because the callback may run inside the call; OnRewardAdResult ignores
  // a result while this is false.
  _adPending = true;
  engine::Ref<PowerupBtn> self(this);
  ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForPowerup, [self](bool started) {
    if (PowerupBtn* b = self.get()) b->OnRewardAdResult(started);
  });
  // Offline or with rewarded ads off the request ends silently (the manager shows its
  // toast); the game must not stay paused.
  if (_adPending && !AdInProgress()) {
    EndAdWithoutReward();
    return;
  }
  // If the callback has already settled the request, there is nothing left to watch.
  if (_adPending) StartCoroutine(WatchAdEnd());
}

void PowerupBtn::OnRewardAdResult(bool started) {
  if (!_adPending) return;  // already paid
  if (!started) {
    EndAdWithoutReward();
    return;
  }
  // A started ad is not yet a paid one, so time stays stopped and the powerup waits for
  // OnPowerupByAd.
  _powerupByAdCalled = true;
}

engine::Coroutine PowerupBtn::WatchAdEnd() {
  // The reward, when there is one, arrives before the ad has gone; an ad that closed
  // without it (skipped) leaves this button waiting, so end the wait here.
  co_await engine::WaitWhile([] { return AdInProgress(); });
  // One more frame gives a reward raised just as the ad closes the chance to clear _adPending
  // first.
  co_await engine::NextFrame{};
  if (_adPending) EndAdWithoutReward();
}

void PowerupBtn::EndAdWithoutReward() {
  _adPending = false;
  _powerupByAdCalled = false;
  engine::Time::SetTimeScale(1);
}

void PowerupBtn::OnPowerupByAd() {
  // Every button hears the event; only the one that asked for the ad acts.
  if (!_powerupByAdCalled && !_adPending) return;
  _powerupByAdCalled = false;
  _adPending = false;
  if (GameManager* gm = GameManager::Instance) gm->ApplyPowerup(_powerUpType);
  // Time restarts even when there is no manager to apply the powerup, or the game would stay
  // frozen.
  engine::Time::SetTimeScale(1);
  ReportUse(true);
}

void PowerupBtn::OnWinSeqStarted(bool running) {
  if (ui::Button* b = _powerUpUseBtn.get()) b->interactable = !running;
}

void PowerupBtn::OnPauseAction(bool paused) {
  // The count may have changed while the game was paused, so the badge is read again on resuming.
  if (!paused) Refresh();
}

}  // namespace game
