#pragma once
// One battleground in the theme grid: its preview, its price with a star while it is not
// owned, and a badge with a lock (not owned) or a tick (the selected theme).
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/progression/ThemeData.h"
#include "render/Sprite.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class ThemeShopItem : public engine::Behaviour {
 public:
  engine::Ref<ui::Image> _themeImage;
  engine::Ref<ui::Text> _cost;  // its parent is the price row
  engine::Ref<ui::Text> _name;
  engine::Ref<ui::Image> _buttonBg;
  render::Sprite _lockedIcon, _selectedIcon;
  engine::Ref<engine::GameObject> _starIcon;
  engine::Ref<ui::Image> _lockSelectedBg;
  std::string themeName;
  int32_t index = 0;
  ThemeData _themeData;
  bool selected = false;

  // The owned key: the theme's name and its position in the list.
  bool ItemUnlock() const;
  void SetItemUnlock(bool owned);

  void SetupThemeItem(int32_t i, const ThemeData& themeData, int32_t defaultIndex);
  void UpdateSelectedItem();
  void UpdateUnlockItem();
  int32_t GetStars() const { return _themeData.coins; }
  void OnClick();
  void SetAsFirstSib();

  // Where the preview of a theme is found among the built-in sprites.
  static std::string PreviewPath(const std::string& spriteName) { return "Themes/" + spriteName; }

 private:
  void ShowPriceRow(bool shown);
};

}  // namespace game
