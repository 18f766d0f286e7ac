#pragma once
// The daily task screen. Gameplay reports task progress here; the task sets, counters
// and claims are built with the retention screens. Until then a report is logged.
#include "game/menus/Menu.h"
#include "game/retention/TaskIds.h"

namespace game {

class DailyTaskMenu : public Menu {
 public:
  void UpdateTask(TaskIds id);
};

}  // namespace game
