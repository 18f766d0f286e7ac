/*
 * Pays the stars reward once per showing of the panel, then plays the star flight that ends in
 * onRewardCollected. NoThanksPressed pays the plain amount at once, while MultiplyBtnPressed only
 * asks for an ad and the payment comes later through MultiplyReward. Two flags keep this in order:
 * _flowStarted blocks further presses, and _paid blocks a second payment and keeps a late ad
 * result from unlocking the buttons. OnEnable clears both, and the balance changes before the
 * flight starts.
 */
#include "game/outcome/RewardMultiplier.h"

#include <cmath>
#include <cstdio>

#include "engine/CoroutineWaits.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/outcome/OutcomeEvents.h"
#include "game/outcome/Wallet.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {
// Beyond these a remote value is a typo, not a tuning.
constexpr float kMaxFactor = 100.0f;
constexpr int kMaxAmount = 1000000;
}  // namespace

// Both ends of the range 0 to kMaxFactor are accepted: 1.5 is used as it is, while 150 or NaN
// gives kDefaultFactor.
float RewardMultiplier::Factor() {
  const float f = RcPrefData::RewardMultiplyFactor();
  return std::isfinite(f) && f >= 0 && f <= kMaxFactor ? f : kDefaultFactor;
}

// Zero counts as a real amount; -1 or 1000001 gives kDefaultAmount.
int RewardMultiplier::Amount() {
  const int a = RcPrefData::RewardAmountRewardMultiplier();
  return a >= 0 && a <= kMaxAmount ? a : kDefaultAmount;
}

std::string RewardMultiplier::MultiplyLabel(float factor) {
  char buf[32];
  // %g drops trailing zeros and keeps six significant digits, so the text stays far below the
  // buffer size.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(factor));
  return std::string("REWARD X") + buf;
}

void RewardMultiplier::Awake() {
  if (MenuController* mc = MenuController::Instance())
    if (auto* hud = mc->GetMenuAs<GameMenu>(MenuType::Gameplay)) _starsTarget = hud->GetStarLocation();
}

void RewardMultiplier::OnEnable() {
  _flowStarted = false;
  _paid = false;
  if (ui::Button* multiply = _multiplierBtn.get()) {
    // Old listeners go first, so enabling the panel again does not leave two handlers on one
    // press.
    multiply->onClick.RemoveAllListeners();
    multiply->onClick.AddListener([this] { MultiplyBtnPressed(); });
    if (multiply->gameObject().childCount() > 0)
      if (auto* label = multiply->gameObject().GetChild(0)->GetComponent<ui::Text>()) label->text = MultiplyLabel(Factor());
  }
  if (ui::Button* no = _noThanksBtn.get()) {
    no->onClick.RemoveAllListeners();
    no->onClick.AddListener([this] { NoThanksPressed(); });
  }
  SetButtonsInteractable(true);
  if (ui::Text* reward = _rewardText.get()) reward->text = "+" + std::to_string(Amount());
  if (ui::CanvasGroup* stars = _stars.get()) {
    stars->alpha = 0;
    ui::UITweens::DOFade(*stars, 1, 0.8f).SetUpdate(true);
  }
  ShowBalance();
}

void RewardMultiplier::OnDisable() {
  if (ui::Button* multiply = _multiplierBtn.get()) multiply->onClick.RemoveAllListeners();
  if (ui::Button* no = _noThanksBtn.get()) no->onClick.RemoveAllListeners();
  // This also drops a flight in progress; stars already launched are still destroyed by their own
  // tweens.
  StopAllCoroutines();
}

void RewardMultiplier::SetButtonsInteractable(bool on) {
  if (ui::Button* multiply = _multiplierBtn.get()) multiply->interactable = on;
  if (ui::Button* no = _noThanksBtn.get()) no->interactable = on;
}

void RewardMultiplier::ShowBalance() {
  if (ui::Text* count = _starsCount.get()) count->text = Utils::ConvertNumber(GameData::Stars());
}

void RewardMultiplier::MultiplyBtnPressed() {
  if (_flowStarted) return;
  _flowStarted = true;
  SetButtonsInteractable(false);
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    _flowStarted = false;
    SetButtonsInteractable(true);
    return;
  }
  // An ad that does not pay (offline, failed, skipped) gives the choice back.
  engine::Ref<RewardMultiplier> self = this;
  if (!Utils::CheckInternet(false)) {
    _flowStarted = false;
    SetButtonsInteractable(true);
  }
  // The weak reference covers a panel destroyed while the ad was up. The bool is not looked at:
  // _paid alone tells whether the reward has come.
  ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForMultiply, [self](bool) {
    RewardMultiplier* m = self.get();
    if (!m || m->_paid) return;
    m->_flowStarted = false;
    m->SetButtonsInteractable(true);
  });
}

void RewardMultiplier::NoThanksPressed() {
  if (_flowStarted) return;
  _flowStarted = true;
  // Setting _paid here makes a MultiplyReward that arrives afterwards pay nothing.
  _paid = true;
  SetButtonsInteractable(false);
  EventHandler::InvokeStars(Wallet::AddStars(Amount()));
  ShowBalance();
  StartCoroutine(StarFlight());
}

void RewardMultiplier::MultiplyReward() {
  if (_paid || !gameObject().activeInHierarchy()) return;
  _paid = true;
  _flowStarted = true;
  SetButtonsInteractable(false);
  const float product = Factor() * static_cast<float>(Amount());
  // The cast cuts off a fraction: 1.5 times 25 is 37.5 and pays 37. The limits in Factor and
  // Amount cap the product at 100000000, which fits an int.
  const int gain = static_cast<int>(product);
  EventHandler::InvokeStars(Wallet::AddStars(gain));
  ShowBalance();
  if (ui::Text* reward = _rewardText.get()) reward->text = "+" + std::to_string(gain);
  StartCoroutine(MultipliedFlight());
}

engine::Coroutine RewardMultiplier::MultipliedFlight() {
  co_await engine::WaitForEndOfFrame{};
  // Set at the end of the frame, this 0 overrides a time scale set earlier in the same frame. The
  // flight still plays because its waits and tweens run in real time.
  engine::Time::SetTimeScale(0);
  StartCoroutine(StarFlight());
  OutcomeEvents::SendWithLevel(AnalyticsEvent::coin_multiply);
}

// Stars leave 0.1 s apart, so the eighth starts at 0.7 s. After 0.3 s more and the 0.1 s fade the
// callback runs at about 1.1 s, while that last star, 0.6 s under way in all, is still flying.
engine::Coroutine RewardMultiplier::StarFlight() {
  engine::TweenManager& tw = engine::Tweens();
  for (int i = 0; i < kFlyingStars; ++i) {
    if (i > 0) co_await engine::WaitForSecondsRealtime(0.1f);
    engine::GameObject* parent = _starParent.get();
    // The parent is looked up again for each star because it may vanish during a wait. A break
    // still reaches the closing step below, so the panel moves on.
    if (!parent) break;
    engine::GameObject* star = world().Instantiate(_starPrefab, parent);
    if (!star) break;
    engine::Ref<engine::GameObject> starRef = star;
    tw.DOMove(star->transform(), _starsTarget, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([starRef] {
          if (engine::GameObject* s = starRef.get()) s->world().Destroy(s);
        });
    tw.DOScale(star->transform(), 0.55f, 0.5f).SetUpdate(true);
  }
  co_await engine::WaitForSecondsRealtime(0.3f);
  if (ui::CanvasGroup* stars = _stars.get()) {
    engine::Ref<RewardMultiplier> self = this;
    ui::UITweens::DOFade(*stars, 0, 0.1f).SetUpdate(true).OnComplete([self] {
      if (RewardMultiplier* m = self.get(); m && m->onRewardCollected) m->onRewardCollected();
    });
  } else if (onRewardCollected) {
    onRewardCollected();
  }
}

}  // namespace game
