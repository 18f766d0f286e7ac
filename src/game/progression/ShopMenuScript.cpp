/*
 * Keeps the shop screen's balances, back buttons and star offers in step with the game.
 * OpeningIndex is static and shared by opening, enabling and leaving, so it has to be set before
 * the menu opens. A tap on an offer remembers the item and requests a rewarded ad; the
 * RewardCollect event later looks up that item and pays. Stars are credited at once, while a
 * coroutine only moves the number shown.
 */
#include "game/progression/ShopMenuScript.h"

#include <algorithm>
#include <cstdint>

#include "engine/CoroutineWaits.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/MenuController.h"
#include "game/menus/Toast.h"
#include "game/outcome/ScreenRefs.h"
#include "game/outcome/Wallet.h"
#include "game/progression/ShopHorizontalScroll.h"
#include "game/progression/StarShopItem.h"
#include "game/progression/TankPanel.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

using screen_refs::SetShown;
using screen_refs::SetText;

namespace {
constexpr float kCountStepSeconds = 0.01f;
}

void ShopMenuScript::Open(int32_t page) {
  // Set before OpenMenu, because OnEnable reads it to choose the back button.
  OpeningIndex = page;
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::Shop);
}

void ShopMenuScript::ResumeIfPaused() {
  if (engine::Time::timeScale() != 0) return;
  engine::Time::SetTimeScale(1);
  EventHandler::InvokePauseAction(false);
}

void ShopMenuScript::ResumeAfterClose() {
  if (OpeningIndex >= 0) ResumeIfPaused();
}

void ShopMenuScript::Start() {
  if (ui::Button* b = backBtn.get()) b->onClick.AddListener([this] { BackBtnPressed(); });
  if (ui::Button* b = noAdBackBtn.get()) b->onClick.AddListener([this] { BackBtnPressed(); });
  if (ShopHorizontalScroll* pager = _shopScroll.get()) pager->SetContent();
}

void ShopMenuScript::OnEnable() {
  // BackBtnPressed switches off the button it used, so both are switched on again for each
  // opening.
  if (ui::Button* b = backBtn.get()) b->interactable = true;
  if (ui::Button* b = noAdBackBtn.get()) b->interactable = true;
  EventHandler::UpdateStars.Subscribe(this, &ShopMenuScript::ShowStars);
  EventHandler::UpdateMedals.Subscribe(this, &ShopMenuScript::ShowMedals);
  ShowStars(GameData::Stars());
  ShowMedals(GameData::Medals());
  EventHandler::OnStarItemClick.Subscribe(this, &ShopMenuScript::OnStarItemClick);
  EventHandler::RewardCollect.Subscribe(this, &ShopMenuScript::OnRewardCollect);
  SetShown(backBtn, OpeningIndex >= 0);
  SetShown(noAdBackBtn, OpeningIndex < 0);
  for (const auto& item : _starItemList)
    if (StarShopItem* i = item.get()) i->UpdateWatchAdTxt();
}

void ShopMenuScript::OnDisable() {
  if (Toast* toast = Toast::instance()) toast->ClearAllToasts();
  // CountUp is stopped first and can no longer end itself, so FinishCountUp raises the final
  // balance, and does so before the unsubscribes below so that this screen's text gets it too.
  StopAllCoroutines();
  FinishCountUp();
  EventHandler::UpdateStars.Unsubscribe(this, &ShopMenuScript::ShowStars);
  EventHandler::UpdateMedals.Unsubscribe(this, &ShopMenuScript::ShowMedals);
  EventHandler::OnStarItemClick.Unsubscribe(this, &ShopMenuScript::OnStarItemClick);
  EventHandler::RewardCollect.Unsubscribe(this, &ShopMenuScript::OnRewardCollect);
}

void ShopMenuScript::ShowStars(int32_t balance) { SetText(StarsTxt, Utils::ConvertNumber(balance)); }
void ShopMenuScript::ShowMedals(int32_t balance) { SetText(MedalTxt, Utils::ConvertNumber(balance)); }

void ShopMenuScript::BackBtnPressed() {
  TankPanel* garage = tankPanel.get();
  if (garage && garage->upgradePanelOpen) {
    if (!garage->openByHome) {
      garage->BackBtnOnPressed();
      return;
    }
    // With openByHome set, one press leaves both the panel and the shop.
    garage->CloseWithoutAnim();
    MenuController::CloseTop();
    ResumeAfterClose();
    return;
  }
  ui::Button* shown = OpeningIndex >= 0 ? backBtn.get() : noAdBackBtn.get();
  if (shown && !shown->interactable) return;
  // Off until the next OnEnable, so a second tap cannot close the screen below as well.
  if (shown) shown->interactable = false;
  MenuController::CloseTop();
  ResumeAfterClose();
}

void ShopMenuScript::OnStarItemClick(int32_t index, StarShopItem* item) {
  _currentIndex = index;
  _currentStarItem = item;
  if (!Utils::CheckInternet(true)) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForStars, [](bool) {});
}

void ShopMenuScript::OnRewardCollect(bool completed) {
  StarShopItem* item = _currentStarItem.get();
  if (completed && item) {
    const StarData& offer = item->_diamondData;
    // With adCount 3 the count goes 3, 2, 1 over two ads; the third finds 1, pays and sets it back
    // to 3.
    if (item->AdsNeeded() < 2) {
      item->SetAdsNeeded(offer.adCount);
      StartReward(offer.rewardAmount);
    } else {
      item->SetAdsNeeded(item->AdsNeeded() - 1);
    }
    FirebaseEventHandler::Send(AnalyticsEvent::stars_by_ad, AnalyticParameter::ad_reward_amount, offer.rewardAmount);
  }
  if (GameManager::Instance && GameManager::Instance->_gameStarted) StartCoroutine(PauseAtEndOfFrame());
  for (const auto& each : _starItemList)
    if (StarShopItem* i = each.get()) i->UpdateWatchAdTxt();
}

engine::Coroutine ShopMenuScript::PauseAtEndOfFrame() {
  // Waiting for the end of the frame lets this pause override a time scale set earlier in the same
  // frame.
  co_await engine::WaitForEndOfFrame();
  engine::Time::SetTimeScale(0);
}

void ShopMenuScript::StartReward(int32_t stars) {
  // Read before AddStars changes the balance, else the count would have no distance to cover.
  const int32_t from = GameData::Stars();
  const int32_t to = Wallet::AddStars(stars);
  if (_countingUp) StopCoroutine(_countUp);
  _countingUp = true;
  _countUp = StartCoroutine(CountUp(from, to));
  // An empty handle means no coroutine is left to finish the count, so it is finished here.
  if (!_countUp) FinishCountUp();
}

engine::Coroutine ShopMenuScript::CountUp(int32_t from, int32_t to) {
  // Toward the target either way: a negative reward counts down instead of forever.
  // One star per 0.01 s of real time, however many of those a frame spans.
  const int64_t total = static_cast<int64_t>(to) - from;
  const int64_t sign = total >= 0 ? 1 : -1;
  float elapsed = 0;
  for (int64_t done = 0; done != total;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::unscaledDeltaTime();
    const auto due = static_cast<int64_t>(elapsed / kCountStepSeconds);
    // From 100 to 150, 0.016 s gives due 1 and shows 101; at 0.6 s due is 60, held to 50, which
    // ends the loop. Counting down, sign turns the magnitude negative again.
    done = sign * std::min(due, sign * total);
    ShowStars(static_cast<int32_t>(from + done));
  }
  FinishCountUp();
}

void ShopMenuScript::FinishCountUp() {
  if (!_countingUp) return;
  // Cleared before the event, so the event is raised once per count whichever caller comes first.
  _countingUp = false;
  EventHandler::InvokeStars(GameData::Stars());
}

}  // namespace game
