/*
 * Runs a timed present: shows whether it is free or costs an ad, draws it, pays it out and starts
 * the next wait. Update compares the timer with _Enabled, which records whether the ready look is
 * up, and calls ShowReady or ShowWaiting when the two disagree. A press grants at once through
 * FreeGiftCallback when the timer has run out, and otherwise asks the ads manager for a rewarded
 * ad. FreeGiftCallback calls SetGift first, then sets the timer, the reminder and the waiting
 * look.
 */
#include "game/retention/FreeGift.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/MenuController.h"
#include "game/menus/Timer.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/retention/FreeGiftAnim.h"
#include "game/retention/FreeGiftPopup.h"
#include "game/retention/NotificationManager.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "game/session/SavedState.h"
#include "platform/clock/WallClock.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr int64_t kTestModeSeconds = 30;

// A float as the default number-to-text conversion writes it: seven significant digits,
// no trailing zeros (165.00002f is "165").
std::string FloatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// Takes a matching getter and setter of GameData; the sum stops at the top of the 32-bit range
// instead of wrapping to a negative count.
void AddOne(int32_t (*get)(), void (*set)(int32_t)) { set(engine::SaturatingAdd(get(), 1)); }

}  // namespace

// Levels below 6 pay a flat 50. Above that, blocks of five levels add 55 stars: levels 6 to 10
// give ceil(level / 5) - 1 = 1 and so 55 stars, level 11 gives ceil(2.2) - 1 = 2 and 110. The cast
// drops a fraction.
int32_t FreeGift::StarsForLevel(int32_t level) {
  if (level < 6) return 50;
  const float blocks = std::ceil(static_cast<float>(level) / 5.0f);
  float amount = blocks - 1;
  amount *= 1.1f;
  amount *= 50;
  return static_cast<int32_t>(amount);
}

// A negative time left counts as 0, so the text is then 0:0:0. 3725 seconds give 1:2:5 and 90061
// give 25:1:1.
std::string FreeGift::CountdownText(int64_t seconds) {
  const int64_t t = seconds < 0 ? 0 : seconds;
  return std::to_string(t / 3600) + ":" + std::to_string(t % 3600 / 60) + ":" + std::to_string(t % 60);
}

void FreeGift::Awake() {
  engine::Ref<FreeGift> self(this);
  if (ui::Button* b = _dailyGift.get())
    b->onClick.AddListener([self] {
      if (self) self->DailyGiftOnClick();
    });
  // Starts at the opposite of the look to show; ShowWaiting or ShowReady then sets it to match, so
  // the next Update does not repeat the change.
  _Enabled = !Timer::IsFreeAvailable(kTimerKey);
  if (_Enabled) {
    ShowWaiting();
    if (ui::RectTransform* icon = _icon.get()) engine::Tweens().Kill(icon->transform());
  } else {
    ShowReady();
  }
}

void FreeGift::OnEnable() {
  if (!Timer::IsFreeAvailable(kTimerKey)) return;
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(true);
  if (ui::Text* t = _timerTime.get()) t->fontSize = _cod;
}

void FreeGift::OnDisable() {
  if (ui::RectTransform* icon = _icon.get()) engine::Tweens().Kill(icon->transform());
}

void FreeGift::OnDestroy() {
  if (ui::Button* b = _dailyGift.get()) b->onClick.RemoveAllListeners();
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(false);
  _Enabled = false;
}

void FreeGift::Update() {
  if (Timer::IsFreeAvailable(kTimerKey)) {
    if (!_Enabled) ShowReady();
    return;
  }
  const int64_t left =
      std::chrono::duration_cast<std::chrono::seconds>(Timer::RemindingTimeSpan(kTimerKey)).count();
  if (ui::Text* t = _timerTime.get()) t->text = CountdownText(left);
  if (_Enabled) ShowWaiting();
}

void FreeGift::ShowReady() {
  SetIconColor({1, 1, 1, 1});
  if (engine::GameObject* badge = _AdIcon.get()) badge->SetActive(false);
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(true);
  if (ui::Text* t = _timerTime.get()) {
    t->fontSize = _cod;
    // Cleared here because Update writes the text only while the timer runs, and the last
    // countdown would stay on screen.
    t->text.clear();
  }
  _Enabled = true;
}

void FreeGift::ShowWaiting() {
  SetIconColor(_disabledColor);
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(false);
  if (ui::Text* t = _timerTime.get()) t->fontSize = _impact;
  if (engine::GameObject* badge = _AdIcon.get()) badge->SetActive(true);
  _Enabled = false;
}

void FreeGift::SetIconColor(engine::Color c) {
  if (ui::RectTransform* icon = _icon.get())
    if (auto* image = icon->gameObject().GetComponent<ui::Image>()) image->color = c;
}

void FreeGift::DailyGiftOnClick() {
  if (Timer::IsFreeAvailable(kTimerKey)) {
    FreeGiftCallback();
  } else if (AdsManager* ads = AdsManager::Instance()) {
    // The present comes with the ad's completion, through the ads manager.
    ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForFreeGift, [](bool) {});
  }
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(false);
  if (ui::Text* t = _timerTime.get()) t->fontSize = _impact;
  // Counted on the press, also when the ad is then not watched.
  if (MenuController* mc = MenuController::Instance())
    if (auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask)) tasks->UpdateTask(TaskIds::CLAIM_X_FREE_GIFTS);
  FirebaseEventHandler::Send(AnalyticsEvent::free_gift);
}

void FreeGift::FreeGiftCallback() {
  SetGift();
  const bool test = AdsManager::testMode;
  // Minutes to seconds and ticks in 64 bits: a huge remote FreeGiftTime must not wrap.
  const int64_t seconds = test ? kTestModeSeconds : GameData::Minutes(RcPrefData::FreeGiftTime());
  // The timer takes an absolute end time in 100 ns ticks, so the wait is added to the current
  // time: the 30 test seconds are 300,000,000 ticks.
  Timer::SetNextTime(kTimerKey, platform::WallClock::NowFileTime() + Timer::TimeSpan(std::chrono::seconds(seconds)).count());
  if (NotificationManager* n = NotificationManager::Instance())
    n->ScheduleNotification("Dont miss out on Free Gifts! 🎁", "Unlock your epic gift and gear up for victory!", "", 13,
                            seconds);
  SetIconColor(_disabledColor);
  if (FreeGiftAnim* anim = _anim.get()) anim->SetEnabled(false);
  if (ui::Text* t = _timerTime.get()) t->fontSize = _impact;
  // True although the waiting look is up: the next Update finds a running timer with _Enabled set
  // and calls ShowWaiting once, which also brings back the ad badge that ShowReady hid.
  _Enabled = true;
}

void FreeGift::SetGift() {
  FreeGiftPopup* popup = _popup.get();
  const int r = engine::Random::Range(0, 101);
  // The draw runs from 0 to 100, the upper bound being left out, so a remote value of 100 gives
  // stars on each draw.
  if (r <= RcPrefData::FreeGiftStarsProbablity()) {
    const std::string saved = GameData::SavedState();
    const int32_t stars = StarsForLevel(saved.empty() ? 0 : SavedState::Load().level);
    GameData::SetStars(engine::SaturatingAdd(GameData::Stars(), stars));
    if (popup) popup->SetFreeGiftPopup("STARS", _stars, "+" + FloatText(static_cast<float>(stars)));
    EventHandler::InvokeStars(GameData::Stars());
  } else {
    // The draw runs from 1 to 9: three values for each power-up, so the three are equally likely.
    const int k = engine::Random::Range(1, 10);
    if (k <= 3) {
      AddOne(&GameData::ShieldPowerupCount, &GameData::SetShieldPowerupCount);
      if (popup) popup->SetFreeGiftPopup("SHIELD", _shield, "+1");
    } else if (k <= 6) {
      AddOne(&GameData::BulletPowerupCount, &GameData::SetBulletPowerupCount);
      if (popup) popup->SetFreeGiftPopup("MULTIBULLET", _bullet, "+1");
    } else {
      AddOne(&GameData::FreezePowerupCount, &GameData::SetFreezePowerupCount);
      if (popup) popup->SetFreeGiftPopup("FREEZE", _freeze, "+1");
    }
  }
  // Opened last, when the popup already holds the name, sprite and amount; its OnEnable leaves
  // these in place and starts the reveal.
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::FreeGift);
}

}  // namespace game
