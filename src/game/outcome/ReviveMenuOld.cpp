/*
 * Drives the old revive design: a revive for an ad or medals, giving up, and a star bonus beside
 * them. OnEnable resets both flags, fills in the texts and puts back what the bonus animation
 * moved, while OnDisable undoes the subscriptions and clears the flying stars. _decided guards the
 * revive and give-up choices; _bonusTaken guards the bonus separately, so taking it leaves those
 * choices open. Balance changes are stored first and then announced through EventHandler, which
 * brings them back to RefreshBalances.
 */
#include "game/outcome/ReviveMenuOld.h"

#include <exception>
#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MenuController.h"
#include "game/menus/kit/Counter.h"
#include "game/outcome/FlyingStar.h"
#include "game/outcome/GiveUpFlow.h"
#include "game/outcome/OutcomeEvents.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/ReviveSteps.h"
#include "game/outcome/ScreenRefs.h"
#include "game/outcome/Wallet.h"
#include "game/progression/ShopMenuScript.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/RunRules.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {
using screen_refs::SetAnchored;
using screen_refs::SetShown;
using screen_refs::SetText;
// An unset or destroyed text gives null, which callers check before moving it.
ui::RectTransform* RectOf(const engine::Ref<ui::Text>& text) { return text ? text->rectTransform() : nullptr; }
}  // namespace

// Only negative values fall back: -1 gives 2, while 0 stays 0 and makes the revive free.
int ReviveMenuOld::MedalPrice() {
  const int price = RcPrefData::medalsRequireForRevive();
  return price < 0 ? kDefaultMedalPrice : price;
}

int ReviveMenuOld::GameOverCoins() {
  const int coins = RcPrefData::CoinsOnGameOver();
  return coins < 0 ? kDefaultGameOverCoins : coins;
}

void ReviveMenuOld::Start() {
  OnButtonPressed(_reviveBtn.get(), [this] { ReviveByAdPressed(); });
  OnButtonPressed(_reviveWithMedalBtn.get(), [this] { ReviveWithMedalsPressed(); });
  OnButtonPressed(_noThanksBtn.get(), [this] { GiveUpPressed(); });
}

void ReviveMenuOld::OnEnable() {
  _decided = false;
  _bonusTaken = false;
  const GameManager* gm = GameManager::Instance;
  const int level = gm ? gm->_currentLevel : 1;
  SetText(_scoreText, Utils::ConvertNumber(gm ? gm->currentLevelScore : 0));

  // The boss image stands in for one of the two level labels. In the boss stage of level 10 it
  // replaces the current label and the next reads 11; before that stage, on a level IsBossLevel
  // accepts, it replaces the next label.
  if (gm && gm->_bossLevelActive) {
    SetShown(_bossImageL, true);
    SetShown(_bossImageR, false);
    SetShown(_nextLevel, true);
    SetText(_nextLevel, std::to_string(level + 1));
    SetShown(_currentLevel, false);
  } else {
    const bool fifth = RunRules::IsBossLevel(level);
    SetShown(_bossImageL, false);
    SetShown(_bossImageR, fifth);
    SetShown(_currentLevel, true);
    SetText(_currentLevel, std::to_string(level));
    SetShown(_nextLevel, !fifth);
    SetText(_nextLevel, std::to_string(level + 1));
  }
  const float completion = ReviveMenu::LevelCompletion();
  if (ui::Image* bar = _fillBarImage.get()) bar->fillAmount = completion;
  SetText(_levelCompleteText, ReviveMenu::CompletionText(completion));

  SetText(_medalsRequireText, engine::Format("-{0}", MedalPrice()));
  kit::Counter::Show(_medalsText, GameData::Medals());
  kit::Counter::Show(_starsText, GameData::Stars());
  SetText(_rewardCoinsText, std::to_string(GameOverCoins()));
  EventHandler::UpdateMedals.Subscribe(this, &ReviveMenuOld::RefreshBalances);
  EventHandler::UpdateStars.Subscribe(this, &ReviveMenuOld::RefreshBalances);

  OnButtonPressed(_bonusBtn.get(), [this] { BonusPressed(); });
  // BonusSequence turned the button off and CloseBonus faded its group to 0, so both are restored
  // for a new opening.
  if (ui::Button* bonus = _bonusBtn.get()) bonus->interactable = true;
  if (ui::CanvasGroup* group = _bonusCanvasGroup.get()) group->alpha = 1;

  // The starting places of the panel and the score. CloseBonus slides both down by 218 (394.67 to
  // 176.67 and 590 to 372), so the gap between them stays the same.
  SetAnchored(_levelClearedBg, {0, 394.67f});
  if (ui::RectTransform* score = RectOf(_scoreText)) score->anchoredPosition = {0, 590};
  try {
    if (ui::RectTransform* row = _balancesRow.get()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ReviveMenuOld.OnEnable", e);
  }
}

void ReviveMenuOld::OnDisable() {
  // Stopped before the stars are destroyed, so a BonusSequence caught halfway can't launch more
  // into the emptied list.
  StopAllCoroutines();
  EventHandler::UpdateMedals.Unsubscribe(this, &ReviveMenuOld::RefreshBalances);
  EventHandler::UpdateStars.Unsubscribe(this, &ReviveMenuOld::RefreshBalances);
  FlyingStar::DestroyAll(_tempStars);
}

// Serves both the medal and the star event, so the passed value is ignored and both balances are
// read from GameData. The stored balance must therefore be updated before either event is raised.
void ReviveMenuOld::RefreshBalances(int32_t) {
  kit::Counter::CountTo(_medalsText, GameData::Medals());
  kit::Counter::CountTo(_starsText, GameData::Stars());
}

void ReviveMenuOld::ReviveByAdPressed() {
  if (_decided) return;
  if (Utils::CheckInternet(true)) {
    // The overlay first: the ads manager takes it down once the ad shows, which can be
    // at once; raised after the request it would cover the screen once the ad is over.
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StartLoading(true);
    if (AdsManager* ads = AdsManager::Instance()) ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForRevive, [](bool) {});
  }
  OutcomeEvents::SendWithLevel(AnalyticsEvent::revive);
}

void ReviveMenuOld::ReviveWithMedalsPressed() {
  if (_decided) return;
  // Read once, so the amount checked, spent and shown in the toast is the same even if the remote
  // value changes in between.
  const int price = MedalPrice();
  // This path leaves _decided false, so the player can come back from the shop and press again.
  // Having exactly the price is enough.
  if (GameData::Medals() < price) {
    // The star shop with the back button that keeps the dead run paused.
    ShopMenuScript::Open(-2);
    Utils::ShowToast("Need more medals to revive", 1.0f);
    return;
  }
  // Sets _decided before the medals are spent, so a second press can't pay twice. With a price of
  // 2, 5 medals become 3.
  ReviveFunction();
  Wallet::SpendMedals(price);
  EventHandler::InvokeMedals(GameData::Medals());
  OutcomeEvents::SendWithLevel(AnalyticsEvent::revive_with_life);
  Utils::ShowToast(engine::Format("{0} medals consumed by revive", price), 1.5f);
}

void ReviveMenuOld::ReviveFunction() {
  if (_decided) return;
  _decided = true;
  ReviveSteps::Run(false);
  OutcomeEvents::SendWithLevel(AnalyticsEvent::revive);
}

void ReviveMenuOld::GiveUpPressed() {
  if (_decided) return;
  _decided = true;
  GiveUpFlow::Run(GiveUpFlow::Design::Old);
}

// _bonusTaken is only read here and is set when the reward is paid, so an ad that brings no reward
// can be asked for again.
void ReviveMenuOld::BonusPressed() {
  if (_bonusTaken) return;
  if (!Utils::CheckInternet(true)) return;
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StartLoading(true);
  if (AdsManager* ads = AdsManager::Instance())
    ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForCoinsOnGameOver, [](bool) {});
}

void ReviveMenuOld::CallbackOnStarsOnGameOver() {
  // Paid once per opening, and only while the screen is up.
  if (_bonusTaken || !gameObject().activeInHierarchy()) return;
  _bonusTaken = true;
  // The stars are paid before the animation starts, so closing the screen halfway through it costs
  // the player nothing.
  EventHandler::InvokeStars(Wallet::AddStars(GameOverCoins()));
  StartCoroutine(BonusSequence());
}

// Purely visual. Once the time scale is 0, scaled waits would not end, so the pauses between stars
// use real time. Eight stars take seven gaps of 0.1 s and a last 0.1 s, about 0.8 s in all.
engine::Coroutine ReviveMenuOld::BonusSequence() {
  if (ui::Button* bonus = _bonusBtn.get()) bonus->interactable = false;
  co_await engine::WaitForEndOfFrame{};
  engine::Time::SetTimeScale(0);
  if (_starTarget.get()) {
    for (int i = 0; i < kFlyingStars; ++i) {
      if (i > 0) co_await engine::WaitForSecondsRealtime(0.1f);
      // Both ends are looked up again for each star, because they may have been destroyed during
      // the wait. A failed launch ends the loop, but the bonus panel is still closed.
      engine::GameObject* target = _starTarget.get();
      engine::GameObject* start = _starStart.get();
      if (!target || !start || !FlyingStar::Launch(*this, _starsPrefab, *start, *target, _tempStars)) break;
    }
    co_await engine::WaitForSecondsRealtime(0.1f);
  }
  CloseBonus();
}

// The tweens ignore the time scale, which BonusSequence has set to 0. The group is only faded, not
// deactivated; its button was already made non-interactable.
void ReviveMenuOld::CloseBonus() {
  if (ui::CanvasGroup* group = _bonusCanvasGroup.get()) ui::UITweens::DOFade(*group, 0, 0.2f).SetUpdate(true);
  if (ui::RectTransform* bg = _levelClearedBg.get()) ui::UITweens::DOAnchorPos(*bg, {0, 176.67f}, 0.8f).SetUpdate(true);
  if (ui::RectTransform* score = RectOf(_scoreText)) ui::UITweens::DOAnchorPos(*score, {0, 372}, 0.8f).SetUpdate(true);
}

}  // namespace game
