#pragma once
// On an object of the gameplay scene that stays active: starts the task tracker when
// the scene is built (the task screen itself is hidden most of the time) and counts the
// day's start at the end of that frame.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace game {

class DailyTaskMenu;

class DailyTaskManager : public engine::Behaviour {
 public:
  engine::Ref<DailyTaskMenu> _dailyTaskMenu;

  void Awake() override;
  void Start() override;

 private:
  engine::Coroutine CountTheStart();
};

}  // namespace game
