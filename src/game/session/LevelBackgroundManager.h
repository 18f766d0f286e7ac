#pragma once
// Shows the selected battleground behind the play area and hands its UI colour to the
// session. On the very first launch it also applies the shop's default theme.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/session/LevelBackgrounds.h"

namespace game {

class LevelBackgroundManager : public engine::Behaviour {
 public:
  std::vector<LevelBackgrounds> _levels;  // indexed by theme id
  engine::Ref<engine::GameObject> _currentActiveLevel;

  // Shows theme levelCount's background; an id outside the table shows theme 0.
  void SetActiveLevel(int levelCount);

  void Start() override;

  // First launch only (neither "DEFAULT_THEME_RC" nor "SELECTED_THEME" stored): selects
  // the shop document's default theme and marks it owned.
  static void ApplyDefaultThemeOnFirstLaunch();
};

}  // namespace game
