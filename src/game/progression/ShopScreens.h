#pragma once
// The shop (three pages: the garage, the upgrade rows, the star offers) and the
// battleground screen, with their item templates and the lock, tick and theme-preview
// pictures.
//
// Object names are stable for automation: ShopBackButton, ShopNoAdBackButton,
// TanksTab, UpgradeTab, ShopTab, TankCarousel, UnlockTankButton, EquipButton,
// UpgradeTankButton, Skin<i>Button, BuySkinButton, CloseSkinPopupButton,
// StarOffer<i>Button, BattleBackButton, Theme<position>Button.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class BattleShopScript;
class ShopMenuScript;

class ShopScreens {
 public:
  static void RegisterFactories();
  static void RegisterTemplates(engine::World& world);
  static ShopMenuScript* BuildShop(engine::GameObject& canvasRoot);
  static BattleShopScript* BuildBattleGrounds(engine::GameObject& canvasRoot);
};

}  // namespace game
