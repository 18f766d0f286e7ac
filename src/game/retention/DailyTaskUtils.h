#pragma once
// The task cards' press event: (card, claim). The task screen subscribes while enabled;
// claim = false asks for the task's own action, true grants its reward.
#include "game/session/GameEvent.h"

namespace game {

class TaskItem;

class DailyTaskUtils {
 public:
  static inline GameEvent<TaskItem*, bool> OnItemClick;
  static void InvokeOnItemClick(TaskItem* card, bool claim) { OnItemClick.Invoke(card, claim); }
};

}  // namespace game
