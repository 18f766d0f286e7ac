#include "game/retention/DailyTaskMenu.h"

#include "engine/Log.h"

namespace game {

void DailyTaskMenu::UpdateTask(TaskIds id) { engine::Log::Info("daily task progress: {0}", TaskIdName(id)); }

}  // namespace game
