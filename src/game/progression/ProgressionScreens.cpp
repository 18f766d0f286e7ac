#include "game/progression/ProgressionScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/MenuType.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/progression/UpgradeInfo.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using engine::GameObject;
using ui::UIFactory;

GameObject& ScreenRoot(GameObject& canvasRoot, MenuType type) {
  ui::RectTransform* rt = UIFactory::CreateElement(canvasRoot, std::string(MenuTypeName(type)) + "Screen");
  rt->Stretch();
  return rt->gameObject();
}

}  // namespace

UpgradeInfo* ProgressionScreens::BuildUpgradeInfo(GameObject& canvasRoot) {
  GameObject& root = ScreenRoot(canvasRoot, MenuType::UpgradeInfo);
  auto* info = root.AddComponent<UpgradeInfo>();
  info->_type = MenuType::UpgradeInfo;
  info->_names = {"FIRE RATE", "DAMAGE", "HEALTH", "FREEZE", "POWER MISSILES", "SHIELD"};
  info->_descriptions = {"Your tank fires faster.",
                         "Every bullet hits the rocks harder.",
                         "Your tank takes one more hit.",
                         "Frozen rocks stay frozen one second longer.",
                         "Power missiles last one second longer.",
                         "The shield lasts one second longer."};
  info->_icons = {render::sprites::kBullets, render::sprites::kBullet, render::sprites::kHeart,
                  render::sprites::kSnowflake, render::sprites::kMissile, render::sprites::kShield};
  info->_name = UIFactory::CreateText(root, "UpgradeInfoName", "", {800, 120}, 70);
  info->_description = UIFactory::CreateText(root, "UpgradeInfoDescription", "", {800, 200}, 44);
  info->_cost = UIFactory::CreateText(root, "UpgradeInfoCost", "", {300, 100}, 56);
  info->_icon = UIFactory::CreateImage(root, "UpgradeInfoIcon", render::Sprite{}, {220, 220});
  ui::Button* buy = UIFactory::CreateButton(root, "UpgradeInfoBuyButton", "UPGRADE");
  ui::Button* back = UIFactory::CreateButton(root, "UpgradeInfoBackButton", "CLOSE");
  engine::Ref<UpgradeInfo> ref(info);
  buy->onClick.AddListener([ref] {
    if (ref) ref->MadeUpgrade();
  });
  back->onClick.AddListener([ref] {
    if (ref) ref->Back();
  });
  info->_buyBtn = buy;
  info->_backBtn = back;
  info->backAction = [ref] {
    if (ref) ref->Back();
  };
  return info;
}

TankUpgradeMenu* ProgressionScreens::BuildTankUpgrade(GameObject& canvasRoot) {
  GameObject& root = ScreenRoot(canvasRoot, MenuType::UpgradeTank);
  auto* offer = root.AddComponent<TankUpgradeMenu>();
  offer->_type = MenuType::UpgradeTank;
  offer->_upgradeBtn = UIFactory::CreateButton(root, "TankUpgradeButton", "UPGRADE FOR FREE");
  return offer;
}

void ProgressionScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::UpgradeInfo, [](GameObject& root) { return BuildUpgradeInfo(root); });
  MenuScreens::SetFactory(MenuType::UpgradeTank, [](GameObject& root) { return BuildTankUpgrade(root); });
}

}  // namespace game
