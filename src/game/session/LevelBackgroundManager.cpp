/*
 * Puts the selected theme's background template under this object and passes the theme's UI colour
 * to GameManager. Start loads the shop document once, applies the first-launch default from it and
 * only then reads the selected theme, so a default chosen there is the one shown.
 */
#include "game/session/LevelBackgroundManager.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/progression/ShopData.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"

namespace game {

namespace {
bool FirstLaunch() { return !GameData::HasKey("DEFAULT_THEME_RC") && !GameData::HasKey("SELECTED_THEME"); }
}  // namespace

void LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch() {
  // Checked before loading, so later launches don't load the shop document here.
  if (FirstLaunch()) ApplyDefaultThemeOnFirstLaunch(ShopData::Load());
}

void LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch(const ShopData& shop) {
  if (!FirstLaunch()) return;
  if (shop.fromRemote) GameData::SetDefaultThemeOnRc(shop.defaultThemeID);
  // Select and own the same entry (the one with the default id), so the selected
  // theme is always one the player owns.
  const int id = shop.defaultThemeID;
  // The id must be below the table size as well as present in it: with three themes, id 5 is
  // refused even if an entry carries it.
  if (id < 0 || static_cast<size_t>(id) >= shop.themeData.size()) return;
  const int position = shop.IndexOfTheme(id);
  if (position < 0) return;
  GameData::SetSelectedTheme(id);
  GameData::SetThemeOwned(shop.themeData[static_cast<size_t>(position)].name, position, true);
}

void LevelBackgroundManager::Start() {
  const ShopData shop = ShopData::Load();
  ApplyDefaultThemeOnFirstLaunch(shop);
  _defaultLevel = shop.defaultThemeID;
  SetActiveLevel(GameData::SelectedTheme());
}

bool LevelBackgroundManager::HasLevel(int id) const { return id >= 0 && static_cast<size_t>(id) < _levels.size(); }

void LevelBackgroundManager::SetActiveLevel(int levelCount) {
  if (_levels.empty()) return;
  // With four levels and a default of 2, id 9 shows 2; with a default of 7 it shows 0.
  const size_t i = HasLevel(levelCount) ? static_cast<size_t>(levelCount) : HasLevel(_defaultLevel) ? static_cast<size_t>(_defaultLevel) : 0;
  if (engine::GameObject* old = _currentActiveLevel.get()) {
    old->SetActive(false);
    world().Destroy(old);
  }
  _currentActiveLevel.reset();
  const LevelBackgrounds& theme = _levels[i];
  if (engine::GameObject* bg = world().Instantiate(theme.levels, &gameObject())) {
    bg->SetAsFirstSibling();
    _currentActiveLevel = bg;
  } else {
    engine::Log::Warning("background template \"{0}\" missing", theme.levels);
  }
  // Runs even when the template was missing, so the HUD still takes this theme's colour.
  if (GameManager::Instance) GameManager::Instance->ChangeUiColour(theme.uiCol);
}

}  // namespace game
