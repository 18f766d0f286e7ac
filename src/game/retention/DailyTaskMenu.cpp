/*
 * Keeps one set of tasks current, counts progress in GameData and builds the task cards from those
 * counters. Initialize restores the stored set, then a repeating CheckNewTask replaces it whenever
 * its timer is due. Events arrive through UpdateTask, which finds the task in _dailyTaskItem and
 * raises its stored counter; before a set is loaded they are dropped. InitData makes the cards,
 * and a press on one comes back through DailyTaskUtils::OnItemClick, which either sends the player
 * to the task or grants the reward and shows the popup.
 */
#include "game/retention/DailyTaskMenu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/Timer.h"
#include "game/menus/kit/Icon.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/TankDataScriptable.h"
#include "game/retention/DailyTaskUtils.h"
#include "game/retention/NotificationManager.h"
#include "game/retention/ScaleAnimationDailyReward.h"
#include "game/retention/TaskItem.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/Utils.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {

using namespace std::chrono_literals;
using platform::FileTime;

constexpr float kPopupSeconds = 0.3f;
constexpr float kPopupAlpha = 0.9f;
constexpr float kPopupStays = 6;
constexpr const char* kSubstituteTitle = "UPGRADE MULTIBULLETS BY 2 LEVELS";

int64_t Now() { return platform::WallClock::NowFileTime(); }

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
  if (ui::Text* t = text.get()) t->text = std::move(value);
}

// What an incomplete task's button does: send the player where it can be done.
void GoDoIt(TaskIds id) {
  // Closes the top screen, which is the task screen when a card is pressed, before the destination
  // opens.
  const auto leave = [] { MenuController::CloseTop(); };
  MenuController* mc = MenuController::Instance();
  switch (id) {
    // These two have no destination, so their button does nothing.
    case TaskIds::DAILY_LOGIN:
    case TaskIds::BUY_A_NEW_TANK_VARIENT: return;
    case TaskIds::UPGRADE_TIGER_TANK:
      leave();
      ShopMenuScript::Open(0);
      return;
    case TaskIds::USE_X_BATTLEGROUNDS:
      leave();
      if (mc) mc->OpenMenu(MenuType::BattleGrounds);
      return;
    case TaskIds::UPGRADE_MULTI_BULLETS_TO_LV_X:
    case TaskIds::UPGRADE_SHIELD_TO_LV_X:
    case TaskIds::UPGRADE_FREEZE_TO_LV_X:
    case TaskIds::UPGRADE_BULLET_FIRE_RATE_TO_LV_X:
    case TaskIds::UPGRADE_HEALTH_TO_LV_X:
    case TaskIds::UPGRADE_BULLET_DAMAGE_TO_LV_X:
      leave();
      ShopMenuScript::Open(1);
      return;
    case TaskIds::CLAIM_X_FREE_GIFTS: leave(); return;
    // The task screen is left open here, so AdShowSuccess can redraw its cards when the ad
    // completes.
    case TaskIds::WATCH_X_REWARDED_ADS:
      // The count comes with the ad's completion (AdShowSuccess).
      if (AdsManager* ads = AdsManager::Instance()) ads->LoadAndShowRewardAd(AdTypeEnum::RewardForTaskWatchAd, [](bool) {});
      return;
    // All remaining tasks are done by playing, so a game is started; without a MenuController or
    // main menu only the close happens.
    default:
      leave();
      if (auto* home = mc ? mc->GetMenuAs<MainMenu>(MenuType::Main) : nullptr) home->StartGame();
      return;
  }
}

// The accessors are passed in so that one body serves all four rewards. A negative amount counts
// as 0 and the sum saturates, so a reward can't lower a count or wrap it.
void Add(int32_t (*get)(), void (*set)(int32_t), int32_t amount) {
  set(engine::SaturatingAdd(get(), std::max(0, amount)));
}

// The substitutes a card shows when its own task can no longer be done.
bool NeedsSubstitute(const DailyTaskItem& task) {
  // An unknown id gives an empty optional, which equals neither case below, so such a task keeps
  // its own card.
  const std::optional<TaskIds> id = TaskIdFromName(task.taskId);
  if (id == TaskIds::UPGRADE_TIGER_TANK) {
    const auto tanks = TankDataScriptable::Shared();
    // The tank is found by its place, index 1, so reordering Tanks changes which one is tested.
    // The size check guards that index.
    return tanks->Tanks.size() > 1 && GameData::TankUpgradeLevel(tanks->Tanks[1].name, 1) >= GameData::kMaxTankUpgradeLevel;
  }
  if (id == TaskIds::BUY_A_NEW_TANK_VARIENT) {
    const GameManager* gm = GameManager::Instance;
    return gm && gm->unlockedTanks >= gm->totalTanks;
  }
  return false;
}

}  // namespace

std::string DailyTaskMenu::DateText(int64_t fileTime) {
  // File times count ticks from 1601, so the Unix epoch offset is removed before dividing down to
  // seconds; fractions of a second are lost.
  const std::chrono::sys_seconds t{std::chrono::seconds((fileTime - FileTime::kUnixEpoch) / FileTime::kTicksPerSecond)};
  const auto day = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{t - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return buf;
}

// Returns false and leaves fileTime untouched when the text is not a valid date.
bool DailyTaskMenu::ParseDateText(std::string_view text, int64_t& fileTime) {
  unsigned mo = 0, d = 0;
  int y = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  const std::string copy(text);
  // The final %c catches trailing text: "03/05/2024 14:07:09" fills six fields and passes, while
  // the same text with a Z after it fills seven and is refused.
  if (std::sscanf(copy.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6) return false;
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{mo}, std::chrono::day{d}};
  // ymd.ok() refuses dates such as 02/30. Years before 1601 would give a negative file time, and
  // the signed fields can read a minus sign, hence the tests below 0.
  if (!ymd.ok() || y < 1601 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
  const std::chrono::sys_seconds t = std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} +
                                     std::chrono::seconds{s};
  fileTime = FileTime::kUnixEpoch + t.time_since_epoch().count() * FileTime::kTicksPerSecond;
  return true;
}

void DailyTaskMenu::Awake() {
  Menu::Awake();
  engine::Ref<DailyTaskMenu> self(this);
  // With the reward popup open, back closes only the popup; the next press closes the screen.
  backAction = [self] {
    if (!self) return;
    if (engine::GameObject* popup = self->GetGrantedRewardPopup(); popup && popup->activeSelf()) popup->SetActive(false);
    else self->ShowMenu(false);
  };
}

void DailyTaskMenu::OnEnable() {
  engine::Ref<DailyTaskMenu> self(this);
  OnButtonPressed(_backBtn.get(), [self] {
    if (self) MenuController::CloseTop();
  });
  // Unsubscribing first keeps a single subscription even if enabling repeats; a second one would
  // grant the reward twice for one press.
  DailyTaskUtils::OnItemClick.Unsubscribe(this, &DailyTaskMenu::OnItemClick);
  DailyTaskUtils::OnItemClick.Subscribe(this, &DailyTaskMenu::OnItemClick);
  EventHandler::UpdateStars.Unsubscribe(this, &DailyTaskMenu::OnStars);
  EventHandler::UpdateStars.Subscribe(this, &DailyTaskMenu::OnStars);
  if (ui::RectTransform* content = _content.get()) content->anchoredPosition = {0, 0};
}

void DailyTaskMenu::OnDisable() {
  if (ui::Button* b = _backBtn.get()) b->onClick.RemoveAllListeners();
  DailyTaskUtils::OnItemClick.Unsubscribe(this, &DailyTaskMenu::OnItemClick);
  EventHandler::UpdateStars.Unsubscribe(this, &DailyTaskMenu::OnStars);
  popupMotion_.Kill();
}

void DailyTaskMenu::Initialize(engine::Behaviour& host) {
  _dailyTaskData = DailyTaskData::Load();
  if (const std::string stored = GameData::GetString(kCurrentKey); !stored.empty()) {
    try {
      LoadCurrent(DailyTaskData::FromJson(platform::json::Parse(stored)));
    } catch (const std::exception& e) {
      // Read as no set: the next check draws one.
      engine::CrashReporter::RecordException(kCurrentKey, e);
      // Makes the timer due now; otherwise the player would have no tasks until the old week ran
      // out.
      Timer::SetNextTime(kTimerKey, Now());
    }
  }
  engine::Ref<DailyTaskMenu> self(this);
  // Scheduled after the stored set is loaded, because CheckNewTask compares the candidates with
  // _currentTasks.
  host.InvokeRepeating("CheckNewTask", [self] {
    if (self) self->CheckNewTask();
  }, 0, 1);
}

// _currentTasks supplies the id that the next draw avoids, while _dailyTaskItem is the list that
// counting, the cards and ClaimableTask read. Both must change together.
void DailyTaskMenu::LoadCurrent(const DailyTaskData& set) {
  _currentTasks = set;
  _dailyTaskItem = set.dailyTaskItems;
}

void DailyTaskMenu::CheckNewTask() {
  if (!Timer::IsFreeAvailable(kTimerKey)) return;
  const bool test = AdsManager::testMode;
  // The timer moves on before anything can return, so an empty document is not retried every
  // second and the reminder is scheduled once per period.
  Timer::SetNextTime(kTimerKey, Now() + Timer::TimeSpan(test ? Timer::TimeSpan(10min) : Timer::TimeSpan(7 * 24h)).count());
  if (NotificationManager* n = NotificationManager::Instance())
    n->ScheduleNotification("Attention! Tank Commander!", "Your weekly mission awaits, Take epic challenges and Conquer!",
                            "", 12, test ? 3600 : 604800);
  if (_dailyTaskData.empty()) return;
  std::vector<const DailyTaskData*> candidates;
  // Tested on the stored text, not on _currentTasks, whose id is empty before the first draw and
  // would wrongly exclude a set with an empty id.
  const bool hasCurrent = !GameData::GetString(kCurrentKey).empty();
  for (const DailyTaskData& set : _dailyTaskData)
    if (!hasCurrent || set.dailyTaskId != _currentTasks.dailyTaskId) candidates.push_back(&set);
  // One set only, or every set named as the current one: the draw takes from all.
  if (candidates.empty())
    for (const DailyTaskData& set : _dailyTaskData) candidates.push_back(&set);
  // The list can't be empty here, and the upper bound is exclusive: three candidates give an index
  // from 0 to 2. The reference points into _dailyTaskData, which LoadCurrent leaves alone.
  const DailyTaskData& next = *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  GameData::SetString(kCurrentKey, platform::json::WriteCompact(next.ToJson()));
  LoadCurrent(next);
  InitData();
  ResetCounters(next);
}

// Besides the ad-watching keys, only the keys of the new set's tasks are reset; those of other
// tasks keep their values until a set that holds them is drawn.
void DailyTaskMenu::ResetCounters(const DailyTaskData& set) {
  const std::string watch(TaskIdName(TaskIds::WATCH_X_REWARDED_ADS));
  GameData::SetInt(CounterKey(watch), 0);
  GameData::SetInt(ClaimedKey(watch), 0);
  for (const DailyTaskItem& task : set.dailyTaskItems) {
    // The login task starts at 1, so a target of 1 is complete as soon as the set is drawn. Other
    // tasks start at 0.
    GameData::SetInt(CounterKey(task.taskId), task.taskId == TaskIdName(TaskIds::DAILY_LOGIN) ? 1 : 0);
    GameData::SetInt(ClaimedKey(task.taskId), 0);
  }
}

void DailyTaskMenu::PlayForxDaysAndDailyLogin() {
  const int64_t now = Now();
  const std::string stored = GameData::GetString(kPlayDaysKey);
  int64_t last = 0;
  const bool readable = ParseDateText(stored, last);
  // A start on a later UTC day than the last counted one (or before it: the clock went
  // back) counts; text that does not read as a date counts as a new day.
  const auto day = [](int64_t t) { return (t - FileTime::kUnixEpoch) / (FileTime::kTicksPerSecond * 86400); };
  // Calendar days are compared, not elapsed time: starts at 23:59 and 00:01 UTC count as two days,
  // starts at 00:01 and 23:59 of one day as one.
  if (readable && day(last) == day(now)) return;
  // Written whether or not the current set holds either task, so another start on the same day
  // counts nothing.
  GameData::SetString(kPlayDaysKey, DateText(now));
  UpdateTask(TaskIds::DAILY_LOGIN);
  UpdateTask(TaskIds::PLAY_FOR_X_DAYS);
}

// Adds one to the task's counter if the current set holds it. With a target of 3, the first two
// calls store 1 and 2, the third stores 3 and shows the toast, and a fourth returns early, so the
// toast appears once per set.
void DailyTaskMenu::UpdateTask(TaskIds id) {
  const std::string_view name = TaskIdName(id);
  engine::Log::Info("daily task progress: {0}", name);
  const auto task = std::find_if(_dailyTaskItem.begin(), _dailyTaskItem.end(),
                                 [&](const DailyTaskItem& t) { return t.taskId == name; });
  if (task == _dailyTaskItem.end()) return;
  GameManager* gm = GameManager::Instance;
  const std::string key = CounterKey(name);
  const int32_t counter = GameData::GetInt(key);
  // A target of 0 or less also stops here, so such a task is complete without a toast. Nothing is
  // counted while tasks are disabled or no GameManager exists.
  if (counter >= task->taskCount || !gm || !gm->tasksEnabled) return;
  const int32_t next = engine::SaturatingAdd(counter, 1);
  GameData::SetInt(key, next);
  gm->isTaskUnlock = next >= task->taskCount;
  if (gm->isTaskUnlock) Utils::ShowToast("TASK COMPLETED \n" + task->taskTitle, 3);
}

void DailyTaskMenu::AdShowSuccess() {
  // Counted before InitData, because the new cards read the stored counter.
  UpdateTask(TaskIds::WATCH_X_REWARDED_ADS);
  InitData();
  // Lowers the flag that UpdateTask raises on completion, so a task finished by an ad does not
  // leave it set.
  if (GameManager* gm = GameManager::Instance) gm->isTaskUnlock = false;
}

void DailyTaskMenu::InitData() {
  ui::RectTransform* content = _content.get();
  if (!content) return;
  // Destroyed at the end of the frame; the new cards go after them.
  for (size_t i = 0; i < content->gameObject().childCount(); ++i) content->gameObject().GetChild(i)->SetActive(false);
  Utils::DestroyObject(content->gameObject());
  int index = 0;
  for (const DailyTaskItem& task : _dailyTaskItem) {
    engine::GameObject* o = gameObject().world().Instantiate(_taskItem, &content->gameObject());
    TaskItem* card = o ? o->GetComponent<TaskItem>() : nullptr;
    if (!card) continue;
    o->SetName("Task" + std::to_string(index++) + "Card");
    // The index has already moved on, so one is taken off to match the card: Task0Card gets
    // Task0Button.
    if (ui::Button* b = card->itemBtn.get()) b->gameObject().SetName("Task" + std::to_string(index - 1) + "Button");
    SetUpCard(*card, task);
  }
}

void DailyTaskMenu::SetUpCard(TaskItem& card, const DailyTaskItem& task) const {
  if (ui::RectTransform* o = card._claimedOverlay.get()) o->gameObject().SetActive(false);
  if (NeedsSubstitute(task)) {
    // Only the title, id and target are replaced; the reward fields stay as the card template
    // holds them.
    card.dailyTaskItem.taskTitle = kSubstituteTitle;
    card.dailyTaskItem.taskId = std::string(TaskIdName(TaskIds::UPGRADE_MULTI_BULLETS_TO_LV_X));
    card.dailyTaskItem.taskCount = 2;
  } else {
    card.dailyTaskItem = task;
  }
  // From here on the card's own copy is read, not the task passed in, since the two differ for a
  // substitute.
  const DailyTaskItem& t = card.dailyTaskItem;
  SetText(card.title, t.taskTitle);
  SetText(card.reward, t.rewardTxt);
  const std::string& type = t.rewardType;
  // The slot is an index into card.sprites, which therefore needs at least three entries. Stars
  // and unknown types give -1 and keep the sprite the card already has.
  const int slot = type == "freeze" ? 0 : type == "bullet" ? 1 : type == "shield" ? 2 : -1;
  if (slot >= 0) card.rewardSprite = card.sprites[static_cast<size_t>(slot)];
  if (ui::Image* image = card.rewardImage.get(); image && !card.rewardSprite.empty())
    image->sprite = kit::Icon::Find(card.rewardSprite.c_str());
  // These two texts are what ShowGrantedReward later puts in the popup.
  card._rewardName = t.rewardType;
  card._rewardAmount = t.rewardTxt;
  if (ScaleAnimationDailyReward* pulse = card._scaleAnim.get()) pulse->SetEnabled(true);
  // A target of 0 or less is complete at once.
  const int32_t counter = card.Counter();
  // A counter of 1 with a target of 4 fills 0.25 of the bar; the casts avoid an integer division
  // that would give 0.
  if (ui::Image* fill = card.progress.get())
    fill->fillAmount = t.taskCount > 0 ? std::clamp(static_cast<float>(counter) / static_cast<float>(t.taskCount), 0.f, 1.f) : 1;
  if (card.Complete()) card.SetTaskForUnlocked();
  // Applied last, because a claimed task is normally complete as well and must end up in the
  // claimed state.
  if (card.Claimed()) card.SetTaskForClaimed();
}

// Completion is not tested again here: every event with claim set grants the reward, so a card
// must send it only once per claim.
void DailyTaskMenu::OnItemClick(TaskItem* card, bool claim) {
  if (!card) return;
  if (!claim) {
    if (const std::optional<TaskIds> id = TaskIdFromName(card->dailyTaskItem.taskId)) GoDoIt(*id);
    return;
  }
  Grant(*card);
  ShowGrantedReward(*card);
  FirebaseEventHandler::Send(AnalyticsEvent::task_claim, AnalyticParameter::tank_name, card->dailyTaskItem.taskId);
}

void DailyTaskMenu::Grant(const TaskItem& card) {
  const DailyTaskItem& t = card.dailyTaskItem;
  if (t.rewardType == "star") {
    Add(&GameData::Stars, &GameData::SetStars, t.rewardCount);
    // Raised after the new total is stored, so listeners that read GameData see it. The other
    // rewards raise no event.
    EventHandler::InvokeStars(GameData::Stars());
  } else if (t.rewardType == "freeze") {
    Add(&GameData::FreezePowerupCount, &GameData::SetFreezePowerupCount, t.rewardCount);
  } else if (t.rewardType == "shield") {
    Add(&GameData::ShieldPowerupCount, &GameData::SetShieldPowerupCount, t.rewardCount);
  } else if (t.rewardType == "bullet") {
    Add(&GameData::BulletPowerupCount, &GameData::SetBulletPowerupCount, t.rewardCount);
  }
}

void DailyTaskMenu::ShowGrantedReward(const TaskItem& card) {
  ui::Image* panel = _grantedRewardPanel.get();
  ui::Image* picture = _rewardGrantedImage.get();
  // Without these widgets only the popup is skipped; OnItemClick has already granted the reward.
  if (!panel || !picture) return;
  if (!card.rewardSprite.empty()) picture->sprite = kit::Icon::Find(card.rewardSprite.c_str());
  SetText(_rewardGrantedText, card._rewardName);
  SetText(_rewardGrantedAmountText, card._rewardAmount);
  panel->gameObject().SetActive(true);
  SoundController::PlaySound(AudioType::gameWin);
  SoundController::PlaySound(AudioType::confetti);
  engine::Transform& scaled = picture->transform().parent() ? *picture->transform().parent() : picture->transform();
  panel->color.a = 0;
  scaled.SetLocalScale({0, 0});
  // A sequence still running from an earlier claim would fight over the fade and scale, and its
  // last step would hide the new popup.
  popupMotion_.Kill();
  engine::TweenManager& tw = engine::Tweens();
  engine::Ref<ui::Image> target(panel);
  popupMotion_ = tw.NewSequence();
  // Join runs beside the step before it: 0.3 seconds to open, 6 to stay and 0.3 to close, so the
  // popup hides itself after 6.6 seconds.
  popupMotion_.Append(ui::UITweens::DOFade(*panel, kPopupAlpha, kPopupSeconds))
      .Join(tw.DOScale(scaled, 1, kPopupSeconds))
      .AppendInterval(kPopupStays)
      .Append(tw.DOScale(scaled, 0, kPopupSeconds))
      .Join(ui::UITweens::DOFade(*panel, 0, kPopupSeconds))
      .AppendCallback([target] {
        if (ui::Image* p = target.get()) p->gameObject().SetActive(false);
      });
  popupMotion_.SetTarget(this);
}

int DailyTaskMenu::ClaimableTask() const {
  for (size_t i = 0; i < _dailyTaskItem.size(); ++i) {
    const DailyTaskItem& t = _dailyTaskItem[i];
    // Such a task's card shows a different id and target, so the set's own counter says nothing
    // about what can be claimed there.
    if (NeedsSubstitute(t)) continue;
    if (GameData::GetInt(CounterKey(t.taskId)) >= t.taskCount && GameData::GetInt(ClaimedKey(t.taskId)) != 1)
      return static_cast<int>(i);
  }
  return -1;
}

engine::GameObject* DailyTaskMenu::GetGrantedRewardPopup() const {
  ui::Image* panel = _grantedRewardPanel.get();
  return panel ? &panel->gameObject() : nullptr;
}

void DailyTaskMenu::CloseRewardedPopup() {
  // Stopped first, so the pending close steps can't act on a popup opened later.
  popupMotion_.Kill();
  if (engine::GameObject* popup = GetGrantedRewardPopup()) popup->SetActive(false);
  PlayClickSound();
}

// Showing only rebuilds the cards and does not open the screen; hiding closes whichever menu is on
// top.
void DailyTaskMenu::ShowMenu(bool show) {
  if (show) {
    InitData();
    return;
  }
  PlayClickSound();
  MenuController::CloseTop();
}

}  // namespace game
