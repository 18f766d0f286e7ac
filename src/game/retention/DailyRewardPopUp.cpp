/*
 * Runs the daily reward calendar: it picks or reloads the week, fills the cards, keeps their state
 * current and shows the claim popup. SetData puts the week into _dailyRewardConfig, SetupRewards
 * copies it to the cards, and UpdateDailyReward then marks the one that can be claimed, so they
 * must run in that order. Progress lives in the store as a count of claimed days plus two
 * deadlines, one for the next daily claim and one for the end of the week. Claimed cards report
 * back through EventHandler, which Bind connects while this object is enabled.
 */
#include "game/retention/DailyRewardPopUp.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/menus/Timer.h"
#include "game/menus/kit/Icon.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankKeys.h"
#include "game/retention/DailyRewardItem.h"
#include "game/retention/NotificationManager.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "platform/clock/WallClock.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {

using namespace std::chrono_literals;

constexpr float kPopupSeconds = 0.2f;
constexpr float kPopupAlpha = 0.8f;
// A tank day whose tank is owned (or not in the tank table) gives this many shields.
constexpr int32_t kOwnedTankShields = 5;

// The span's count is added without conversion, so Timer::TimeSpan must tick in the same unit as
// NowFileTime.
void SetDueIn(const char* key, Timer::TimeSpan span) {
  Timer::SetNextTime(key, platform::WallClock::NowFileTime() + span.count());
}

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
  if (ui::Text* t = text.get()) t->text = std::move(value);
}

// Also turns away -1, which a day's record holds when it names no tank.
bool TankInTable(int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < TankDataScriptable::Shared()->Tanks.size();
}

}  // namespace

void DailyRewardPopUp::AddDailyTime() {
  const bool test = AdsManager::testMode;
  // Counted from the moment of the claim, not from midnight: a claim at 18:00 makes the next one
  // due at 18:00 the day after.
  SetDueIn(LastDailyRewardTime, test ? Timer::TimeSpan(1min) : Timer::TimeSpan(24h));
  if (NotificationManager* n = NotificationManager::Instance())
    n->ScheduleNotification("Dont miss out on today's loot!🎖", "Claim your Daily rewards with upgraded might!", "", 11,
                            test ? 360 : 24 * 3600);
}

void DailyRewardPopUp::AddWeeklyTime() {
  SetDueIn(DailyRewardWeeklyRefreshTime, AdsManager::testMode ? Timer::TimeSpan(5h) : Timer::TimeSpan(7 * 24h));
}

void DailyRewardPopUp::Awake() {
  // Has to come first, since SetupRewards reads the week that this loads. No card is claimable yet
  // after both; UpdateDailyReward does that later.
  SetData();
  SetupRewards();
}

void DailyRewardPopUp::OnEnable() {
  Bind(true);
  FirebaseEventHandler::LogEvent("daily_reward_tracking", AnalyticParameter::None, 0);
}

void DailyRewardPopUp::OnDisable() {
  Bind(false);
  if (ui::Button* b = backBtn.get()) b->onClick.RemoveAllListeners();
  claimPopupMotion_.Kill();
}

void DailyRewardPopUp::Update() {
  if (!IsReset) return;
  // Cleared before the redraw, so one request gives one redraw and not one in every frame.
  IsReset = false;
  UpdateDailyReward();
}

// Subscribing twice would claim-popup twice, so every bind starts from nothing.
void DailyRewardPopUp::Bind(bool on) {
  EventHandler::UpdateStars.Unsubscribe(this, &DailyRewardPopUp::UpdateStarsAndMedals);
  EventHandler::DailyRewardClaimed.Unsubscribe(this, &DailyRewardPopUp::ShowRewardClaimPopup);
  engine::Ref<DailyRewardPopUp> self(this);
  const auto bind = [&](const engine::Ref<ui::Button>& button, void (DailyRewardPopUp::*action)()) {
    ui::Button* b = button.get();
    if (!b) return;
    // Clears the whole button, so a listener added to it elsewhere is lost as well.
    b->onClick.RemoveAllListeners();
    if (on)
      b->onClick.AddListener([self, action] {
        // Tested at the press, because the button can outlive this object.
        if (DailyRewardPopUp* p = self.get()) (p->*action)();
      });
  };
  bind(_closeClaimPopup, &DailyRewardPopUp::CloseClaimPopup);
  bind(_openPopup, &DailyRewardPopUp::OpenCalendar);
  bind(backBtn, &DailyRewardPopUp::CloseCalendar);
  if (!on) return;
  EventHandler::UpdateStars.Subscribe(this, &DailyRewardPopUp::UpdateStarsAndMedals);
  EventHandler::DailyRewardClaimed.Subscribe(this, &DailyRewardPopUp::ShowRewardClaimPopup);
}

void DailyRewardPopUp::SetData() {
  // A week is drawn when the old one has run out or none was ever stored; otherwise the stored
  // text is reused, so a restart keeps the same week.
  bool draw = Timer::IsFreeAvailable(DailyRewardWeeklyRefreshTime) || GameData::CurrentWeekData().empty();
  if (!draw) {
    try {
      _dailyRewardConfig = DailyrewardJsonData::WeekFromText(GameData::CurrentWeekData());
    } catch (const std::exception& e) {
      // An unreadable week would fail every start: draw a fresh one.
      engine::CrashReporter::RecordException("CURRENT_WEEK_DATA", e);
      draw = true;
    }
  }
  if (!draw) return;
  // The count is a position in the current week, so a new week must start from 0. The daily
  // deadline is left alone: a player who claimed an hour before the change still waits out the
  // rest of that day for the first card.
  GameData::SetDailyRewardDaysClaimed(0);
  SetCurrentWeek();
}

void DailyRewardPopUp::SetCurrentWeek() {
  _jsonData = DailyrewardJsonData::Load();
  _dailyRewardConfig.clear();
  // With no weeks to choose from, the config stays empty, which hides every card, and the stored
  // text is not touched. The weekly deadline below still moves on.
  if (!_jsonData.empty()) {
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_jsonData.size())));
    _dailyRewardConfig = _jsonData[pick].weeklyData;
    // Stored before SetupCard can swap a tank day for shields. The swap stays in memory, and each
    // reload decides it again from the tanks owned at that time.
    GameData::SetCurrentWeekData(DailyrewardJsonData::WeekToText(_dailyRewardConfig));
  }
  AddWeeklyTime();
}

void DailyRewardPopUp::SetupRewards() {
  const int32_t claimed = GameData::DailyRewardDaysClaimed();
  // Seven days and six cards show six; five days and six cards hide the last card.
  const size_t shown = std::min(_dailyRewardConfig.size(), dailyRewardItems.size());
  for (size_t i = 0; i < dailyRewardItems.size(); ++i) {
    DailyRewardItem* card = dailyRewardItems[i].get();
    // An empty slot is skipped but keeps its place, so card i still belongs to day i.
    if (!card) continue;
    card->gameObject().SetActive(i < shown);
    if (i < shown) SetupCard(*card, _dailyRewardConfig[i], static_cast<int32_t>(i) < claimed);
  }
}

// Fills the card from the day and may rewrite the day itself, which is why it is passed by
// non-const reference.
void DailyRewardPopUp::SetupCard(DailyRewardItem& card, DailyRewardInfo& day, bool claimed) const {
  SetText(card.textDay, "DAY " + std::to_string(day.day));
  card.type = DailyRewardTypeFromName(day.rewardType).value_or(DailyRewardType::STAR);
  std::string text, icon;
  const auto show = [&](std::string t, const std::string& i, std::string name, int32_t amount) {
    text = std::move(t);
    icon = i;
    card.rewardName = std::move(name);
    card.rewardAmount = amount;
  };
  if (card.type == DailyRewardType::TANK &&
      (!TankInTable(day.rewardTank) || GameData::GetInt(TankKeys::Owned(day.tankName, day.id)) == 1)) {
    // An owned tank, or one the game does not have, is a pack of shields instead.
    day.rewardTank = -1;
    day.rewardType = "SHIELD";
    day.shield = kOwnedTankShields;
    card.type = DailyRewardType::SHIELD;
    show("5X", shieldIcon, "SHIELD", kOwnedTankShields);
  } else {
    switch (card.type) {
      case DailyRewardType::STAR:
        show(std::to_string(day.rewardStar) + " STARS", starSprite, "STARS", day.rewardStar);
        break;
      case DailyRewardType::TANK: {
        const auto tank = static_cast<size_t>(day.rewardTank);
        // A tank without a picture gives an empty icon, and the card then keeps the sprite it had.
        show(day.tankName, tank < tanksImages.size() ? tanksImages[tank] : std::string(), day.tankName, 0);
        break;
      }
      case DailyRewardType::MULTIBULLET:
        show(engine::Format("MULTI BULLET {0}X", day.multiBullet), multiBulletIcon, "MULTI BULLET", day.multiBullet);
        break;
      case DailyRewardType::FREEZE:
        show(engine::Format("FREEZE {0}X", day.freeze), freezeIcon, "FREEZE", day.freeze);
        break;
      case DailyRewardType::SHIELD:
        show(engine::Format("SHIELD {0}X", day.shield), shieldIcon, "SHIELD", day.shield);
        break;
    }
  }
  // Copied after the swap above, so the card's Grant reads the shield count and not the tank that
  // was replaced.
  card.dailyRewardInfo = day;
  card.rewardIcon = icon;
  SetText(card.textReward, text);
  if (ui::Image* image = card.centreRewardIcon.get(); image && !icon.empty()) image->sprite = kit::Icon::Find(icon.c_str());
  // A card of a new week is claimable again, whatever the last week left on it.
  if (ui::Button* b = card.claim.get()) b->interactable = !claimed;
  if (claimed) card.ShowClaimed();
  else card.ShowUpcoming();
}

// With two days claimed and the daily timer run out, cards 0 and 1 show as claimed, card 2 as
// claimable and the rest as upcoming. Before the timer runs out, card 2 is upcoming too.
void DailyRewardPopUp::UpdateDailyReward() {
  const int32_t claimed = GameData::DailyRewardDaysClaimed();
  const bool due = Timer::IsFreeAvailable(LastDailyRewardTime);
  for (size_t i = 0; i < dailyRewardItems.size(); ++i) {
    DailyRewardItem* card = dailyRewardItems[i].get();
    if (!card || !card->gameObject().activeSelf()) continue;
    const auto index = static_cast<int32_t>(i);
    if (index < claimed) card->ShowClaimed();
    else if (index == claimed && due) card->ShowClaimable();
    else card->ShowUpcoming();
  }
}

// Days count from 1 here, and 0 means nothing can be claimed: two claimed of seven, with the timer
// run out, gives 3. The conditions match those of UpdateDailyReward, and the two should change
// together.
int DailyRewardPopUp::ClaimableDay() const {
  const int32_t claimed = GameData::DailyRewardDaysClaimed();
  const size_t shown = std::min(_dailyRewardConfig.size(), dailyRewardItems.size());
  if (claimed < 0 || static_cast<size_t>(claimed) >= shown || !Timer::IsFreeAvailable(LastDailyRewardTime)) return 0;
  return claimed + 1;
}

void DailyRewardPopUp::OpenCalendar() {
  MenuController* mc = MenuController::Instance();
  // Away from home the calendar does not open, and nothing else changes either.
  if (!mc || mc->GetCurrentMenu() != MenuType::Main) return;
  if (ui::Button* b = backBtn.get()) b->interactable = true;
  SoundController::PlaySound(AudioType::Click);
  mc->OpenMenu(MenuType::DailyReward);
  if (Menu* screen = calendar.get()) {
    // The old countdown is stopped first; otherwise every opening would add another loop writing
    // the same text. It runs on the calendar screen, not on this object.
    screen->StopCoroutine(weekTimer_);
    weekTimer_ = screen->StartCoroutine(WeekTimer());
  }
  UpdateDailyReward();
  UpdateStarsAndMedals(GameData::Stars());
}

void DailyRewardPopUp::CloseCalendar() {
  // Disabled until the next OpenCalendar, so a quick second press cannot close the menu
  // underneath.
  if (ui::Button* b = backBtn.get()) b->interactable = false;
  MenuController::CloseTop();
  SoundController::PlaySound(AudioType::Click);
}

void DailyRewardPopUp::ShowRewardClaimPopup(const std::string& name, const std::string& sprite, int32_t amount) {
  ui::Image* popup = _claimedRewardParent.get();
  if (!popup) return;
  SetText(_claimedRewardText, name);
  // A tank has no amount.
  SetText(_rewardAmountText, amount > 0 ? "+" + std::to_string(amount) : std::string());
  if (ui::Image* image = _claimedReward.get(); image && !sprite.empty()) image->sprite = kit::Icon::Find(sprite.c_str());
  // Locked until the callback at the end of the sequence, so the popup cannot be closed while it
  // is still appearing.
  if (ui::Button* close = _closeClaimPopup.get()) close->interactable = false;
  popup->gameObject().SetActive(true);
  popup->color.a = 0;
  SoundController::PlaySound(AudioType::gameWin);
  SoundController::PlaySound(AudioType::confetti);
  // Ends a fade still in progress, which would otherwise change the same alpha and scale as the
  // new one.
  claimPopupMotion_.Kill();
  engine::TweenManager& tw = engine::Tweens();
  claimPopupMotion_ = tw.NewSequence();
  claimPopupMotion_.Append(ui::UITweens::DOFade(*popup, kPopupAlpha, kPopupSeconds));
  if (engine::GameObject* content = popup->gameObject().GetChild(0)) {
    content->transform().SetLocalScale({0, 0});
    // Join runs the scaling alongside the fade, so both end after 0.2 seconds and the callback
    // comes next.
    claimPopupMotion_.Join(tw.DOScale(content->transform(), 1, kPopupSeconds));
  }
  engine::Ref<ui::Button> close = _closeClaimPopup;
  claimPopupMotion_.AppendCallback([close] {
    if (ui::Button* b = close.get()) b->interactable = true;
  });
  claimPopupMotion_.SetUpdate(true).SetTarget(this);
}

void DailyRewardPopUp::CloseClaimPopup() {
  ui::Image* popup = _claimedRewardParent.get();
  if (!popup) return;
  SoundController::PlaySound(AudioType::Click);
  if (ui::Button* close = _closeClaimPopup.get()) close->interactable = false;
  claimPopupMotion_.Kill();
  engine::TweenManager& tw = engine::Tweens();
  claimPopupMotion_ = tw.NewSequence();
  claimPopupMotion_.Append(ui::UITweens::DOFade(*popup, 0, kPopupSeconds));
  if (engine::GameObject* content = popup->gameObject().GetChild(0))
    claimPopupMotion_.Join(tw.DOScale(content->transform(), 0, kPopupSeconds));
  engine::Ref<ui::Image> target(popup);
  // The popup is switched off only once it has faded out; doing it at the press would cut the
  // motion short.
  claimPopupMotion_.AppendCallback([target] {
    if (ui::Image* p = target.get()) p->gameObject().SetActive(false);
  });
  claimPopupMotion_.SetUpdate(true).SetTarget(this);
}

// The argument is ignored: both totals are read from the store, since the event carries only one
// number.
void DailyRewardPopUp::UpdateStarsAndMedals(int32_t) {
  SetText(starsText, std::to_string(GameData::Stars()));
  SetText(medalsText, std::to_string(GameData::Medals()));
}

std::string DailyRewardPopUp::WeekEndsText(int64_t secondsLeft) {
  const int64_t t = std::max<int64_t>(0, secondsLeft);
  // Each remainder drops the larger units: 93784 seconds give 1 day, 2 hours, 3 minutes and 4
  // seconds. The text shows only the larger ones, here "1D : 2 HR : 3 MIN", while 59 seconds read
  // "0 MIN : 59 Sec".
  const int64_t d = t / 86400, h = t % 86400 / 3600, m = t % 3600 / 60, s = t % 60;
  if (d > 0) return engine::Format("WEEK ENDS IN : {0}D : {1} HR : {2} MIN", d, h, m);
  if (h > 0) return engine::Format("WEEK ENDS IN : {0} HR : {1} MIN", h, m);
  return engine::Format("WEEK ENDS IN : {0} MIN : {1} Sec", m, s);
}

engine::Coroutine DailyRewardPopUp::WeekTimer() {
  for (;;) {
    const int64_t left =
        std::chrono::duration_cast<std::chrono::seconds>(Timer::RemindingTimeSpan(DailyRewardWeeklyRefreshTime)).count();
    SetText(timerText, WeekEndsText(left));
    // The cast above drops fractions, so 0.9 seconds left already reads as 0. Waiting before
    // SetData lets that remainder pass; otherwise SetData could find the old week still valid and
    // reload it.
    co_await engine::WaitForSeconds(1);
    if (left > 0) continue;
    SetData();
    // Refills the cards from the new week, and the call after it marks the claimable one, so an
    // open calendar changes over without being reopened.
    SetupRewards();
    UpdateDailyReward();
    co_await engine::WaitForSeconds(1);
  }
}

}  // namespace game
