#pragma once
// The task screen (MenuType::DailyTask) and the tracker behind it. One set of tasks,
// drawn from the task sets document, is current for a week; gameplay and the other
// screens report events with UpdateTask whether or not the screen is open, and a
// complete task is claimed once from its card.
//
// Store keys: "CurrentDailyTask" (the set as JSON), "TaskDayTimer" (when the next set is
// drawn), "DailyTask" + taskId (the counter), "DailyTask" + taskId + "/Claimed" and
// "playForxDays" (the UTC instant of the last counted start, as date-time text).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/menus/Menu.h"
#include "game/retention/DailyTaskData.h"
#include "game/retention/TaskIds.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class TaskItem;

class DailyTaskMenu : public Menu {
 public:
  static constexpr const char* kTimerKey = "TaskDayTimer";
  static constexpr const char* kCurrentKey = "CurrentDailyTask";
  static constexpr const char* kPlayDaysKey = "playForxDays";
  static constexpr const char* kCardTemplate = "TaskItem";

  engine::Ref<ui::RectTransform> _content;
  std::string _taskItem = kCardTemplate;
  engine::Ref<ui::Button> _backBtn;
  engine::Ref<ui::Image> _rewardGrantedImage;
  engine::Ref<ui::Text> _rewardGrantedText, _rewardGrantedAmountText;
  // The claim popup: its image fades, the reward picture's parent scales.
  engine::Ref<ui::Image> _grantedRewardPanel;
  std::vector<DailyTaskData> _dailyTaskData;
  DailyTaskData _currentTasks;
  std::vector<DailyTaskItem> _dailyTaskItem;

  static std::string CounterKey(std::string_view taskId) { return "DailyTask" + std::string(taskId); }
  static std::string ClaimedKey(std::string_view taskId) { return CounterKey(taskId) + "/Claimed"; }
  // "MM/dd/yyyy HH:mm:ss" of a UTC file time, and back (nullopt for other text).
  static std::string DateText(int64_t fileTime);
  static bool ParseDateText(std::string_view text, int64_t& fileTime);

  void UpdateTask(TaskIds id);
  // A RewardForTaskWatchAd ad completed.
  void AdShowSuccess();
  void InitData();
  // Loads the sets and the current set, and checks for a new set now and every second
  // on `host` (an object that stays active).
  void Initialize(engine::Behaviour& host);
  void PlayForxDaysAndDailyLogin();
  void CheckNewTask();
  engine::GameObject* GetGrantedRewardPopup() const;
  void CloseRewardedPopup();
  void ShowMenu(bool show);
  // The first task of the current set that is complete and not claimed (its place in
  // the set), or -1.
  int ClaimableTask() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemClick(TaskItem* card, bool claim);
  void OnStars(int32_t) {}
  void Grant(const TaskItem& card);
  void ShowGrantedReward(const TaskItem& card);
  void SetUpCard(TaskItem& card, const DailyTaskItem& task) const;
  void LoadCurrent(const DailyTaskData& set);
  static void ResetCounters(const DailyTaskData& set);

  engine::Sequence popupMotion_;
};

}  // namespace game
