#pragma once
// Shows the selected battleground behind the play area and hands its UI colour to the
// session. On the very first launch it also applies the shop's default theme.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/session/LevelBackgrounds.h"

namespace game {

struct ShopData;

class LevelBackgroundManager : public engine::Behaviour {
 public:
  std::vector<LevelBackgrounds> _levels;  // indexed by theme id
  engine::Ref<engine::GameObject> _currentActiveLevel;
  // The shop document's default theme, drawn for an id outside the table (a stored
  // selection the table does not know); theme 0 when it is outside too.
  int _defaultLevel = 0;

  // Shows theme levelCount's background.
  void SetActiveLevel(int levelCount);
  // Whether the table has a background for this theme id (only those can be selected).
  bool HasLevel(int id) const;

  void Start() override;

  // First launch only (neither "DEFAULT_THEME_RC" nor "SELECTED_THEME" stored): selects
  // the shop document's default theme and marks it owned.
  static void ApplyDefaultThemeOnFirstLaunch();
  static void ApplyDefaultThemeOnFirstLaunch(const ShopData& shop);
};

}  // namespace game
