/*
 * Awake loads the task sets before the coroutine from Start counts the day.
 */
#include "game/retention/DailyTaskManager.h"

#include "engine/CoroutineWaits.h"
#include "game/retention/DailyTaskMenu.h"

namespace game {

void DailyTaskManager::Awake() {
  if (DailyTaskMenu* menu = _dailyTaskMenu.get()) menu->Initialize(*this);
}

void DailyTaskManager::Start() { StartCoroutine(CountTheStart()); }

engine::Coroutine DailyTaskManager::CountTheStart() {
  // Lets a set draw scheduled by Initialize run first, as its counter reset could erase this
  // count.
  co_await engine::WaitForEndOfFrame{};
  if (DailyTaskMenu* menu = _dailyTaskMenu.get()) menu->PlayForxDaysAndDailyLogin();
}

}  // namespace game
