#pragma once
// The daily reward calendar's logic, on the home screen (it binds the home screen's
// daily reward button while enabled). A week is drawn from the weeks document and
// kept for seven days; the next unclaimed day can be claimed once every 24 hours.
//
// Store keys: "Last_Daily_Reward_Time" (the instant from which the next day may be
// claimed), "Daily_Reward_Weekly_Refresh_Time" (the end of the week), both timers;
// "Daily_Reward_Days_Claimed" and "CURRENT_WEEK_DATA" (the week's days as JSON).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/retention/DailyRewardInfo.h"
#include "game/retention/DailyrewardJsonData.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class DailyRewardItem;
class Menu;

class DailyRewardPopUp : public engine::Behaviour {
 public:
  static constexpr const char* DailyRewardWeeklyRefreshTime = "Daily_Reward_Weekly_Refresh_Time";
  static constexpr const char* LastDailyRewardTime = "Last_Daily_Reward_Time";
  // Set: the day states are redrawn on the next frame.
  static inline bool IsReset = false;

  bool SetReward = true;
  engine::Ref<ui::Text> starsText, medalsText, timerText;
  engine::Ref<ui::Image> _claimedReward;
  // The claim popup: its image fades, its first child scales.
  engine::Ref<ui::Image> _claimedRewardParent;
  engine::Ref<ui::Text> _claimedRewardText, _rewardAmountText;
  engine::Ref<ui::Button> _closeClaimPopup, _openPopup, backBtn;
  std::vector<engine::Ref<DailyRewardItem>> dailyRewardItems;
  std::string freezeIcon, multiBulletIcon, shieldIcon, starSprite;
  // By tank index.
  std::vector<std::string> tanksImages;
  // The calendar screen: the week timer runs on it.
  engine::Ref<Menu> calendar;
  std::vector<DailyRewardInfo> _dailyRewardConfig;
  std::vector<DailyrewardJsonData> _jsonData;

  // Next claim 24 hours from now (a minute in the ads test mode) and its reminder.
  static void AddDailyTime();
  // The week ends 7 days from now (5 hours in the ads test mode).
  static void AddWeeklyTime();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The home screen's daily reward button; a press away from home is ignored.
  void OpenCalendar();
  void CloseCalendar();
  void CloseClaimPopup();
  void ShowRewardClaimPopup(const std::string& name, const std::string& sprite, int32_t amount);
  void UpdateDailyReward();
  // The day (from 1) that can be claimed now; 0 when none can.
  int ClaimableDay() const;
  void UpdateStarsAndMedals(int32_t);
  // The week timer's text for `secondsLeft`.
  static std::string WeekEndsText(int64_t secondsLeft);

 private:
  void SetData();
  void SetCurrentWeek();
  void SetupRewards();
  void SetupCard(DailyRewardItem& card, DailyRewardInfo& day, bool claimed) const;
  void Bind(bool on);
  engine::Coroutine WeekTimer();

  engine::CoroutineHandle weekTimer_{};
  engine::Sequence claimPopupMotion_;
};

}  // namespace game
