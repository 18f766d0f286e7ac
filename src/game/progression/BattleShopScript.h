#pragma once
// The battleground screen (MenuType::BattleGrounds): one item per theme of the shop
// document in a grid, the selected theme first. Pressing a theme buys it when it is not
// owned (stars permitting) and selects it; the selected theme is what play draws.
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "game/progression/ShopData.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class ShopPrefabScript;
class ThemeShopItem;

class BattleShopScript : public Menu {
 public:
  std::string _shopScrollPrefab, _themeShopItem;  // template names
  engine::Ref<engine::GameObject> shopContent;
  engine::Ref<ui::Text> StarsTxt;
  engine::Ref<ui::Button> backBtn;
  std::vector<ThemeData> _themeData;
  ShopData _shopData;
  engine::Ref<ShopPrefabScript> themesParent;
  engine::Vec2 vec{};  // the item template's size

  // Leaves the screen; only the first press counts until it opens again.
  void BackBtnPressed();
  void OnThemeItemClick(int32_t id, ThemeShopItem* item);
  // The items of the grid, in grid order.
  std::vector<ThemeShopItem*> Items() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowStars(int32_t balance);
  void BuildGrid();
  engine::Coroutine EnableBackLater();
  engine::Coroutine WidenBalance();

  bool _backPressed = false;
};

}  // namespace game
