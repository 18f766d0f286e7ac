#include "game/session/LevelBackgroundManager.h"

#include <optional>

#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/progression/ShopData.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {
std::optional<ShopData> BuiltinShopData() {
  try {
    return ShopData::FromJson(platform::Resources::LoadText("ShopData"));
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShopData", e);
    return std::nullopt;
  }
}
}  // namespace

void LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch() {
  if (GameData::HasKey("DEFAULT_THEME_RC") || GameData::HasKey("SELECTED_THEME")) return;
  std::optional<ShopData> shop;
  const std::string remote = RcPrefData::ShopDataPrefs();
  if (!remote.empty()) {
    try {
      shop = ShopData::FromJson(remote);
      GameData::SetDefaultThemeOnRc(shop->defaultThemeID);
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("ShopDataPrefs", e);
      shop.reset();
    }
  }
  if (!shop) shop = BuiltinShopData();
  if (!shop) return;
  // Select and own the same entry (the one with the default id), so the selected
  // theme is always one the player owns.
  const int id = shop->defaultThemeID;
  if (id < 0 || static_cast<size_t>(id) >= shop->themeData.size()) return;
  const int position = shop->IndexOfTheme(id);
  if (position < 0) return;
  GameData::SetSelectedTheme(id);
  GameData::SetThemeOwned(shop->themeData[static_cast<size_t>(position)].name, position, true);
}

void LevelBackgroundManager::Start() {
  ApplyDefaultThemeOnFirstLaunch();
  SetActiveLevel(GameData::SelectedTheme());
}

void LevelBackgroundManager::SetActiveLevel(int levelCount) {
  if (_levels.empty()) return;
  const size_t i = levelCount >= 0 && static_cast<size_t>(levelCount) < _levels.size() ? levelCount : 0;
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
  if (GameManager::Instance) GameManager::Instance->ChangeUiColour(theme.uiCol);
}

}  // namespace game
