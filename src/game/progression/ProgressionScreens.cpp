#include "game/progression/ProgressionScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/MenuType.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeScript.h"
#include "render/BasicSprites.h"
#include "render/Palette.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace palette = render::palette;
namespace sprites = render::sprites;
namespace style = kit::style;

struct Look {
  const char* name;
  const char* sprite;
  engine::Color tint;
};
// By UpgradeType value.
constexpr Look kLooks[] = {{"FIRE RATE", sprites::kBullets, palette::kStar},
                           {"HEALTH", sprites::kHeart, palette::kHeart},
                           {"FREEZE", sprites::kSnowflake, palette::kShield},
                           {"MISSILES", sprites::kMissile, palette::kWhite},
                           {"SHIELD", sprites::kShield, palette::kShield},
                           {"DAMAGE", sprites::kBullet, style::kDanger}};

ui::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos, Vec2 box,
                float size, ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  return kit::Label::Build(parent, name, text, {anchor, pos, box}, {.size = size, .align = align});
}

ui::Image* Icon(GameObject& parent, const std::string& name, const char* sprite, Vec2 anchor, Vec2 pos, float side,
                engine::Color tint = palette::kWhite) {
  return kit::Icon::Build(parent, name, sprite, {anchor, pos, {side, side}}, tint);
}

ui::Button* Pill(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos, Vec2 size,
                 engine::Color color) {
  return kit::PillButton::Build(parent, name, label, {anchor, pos, size}, color);
}

// The scrim that keeps taps off the screen below, the panel and its ribbon with the title.
GameObject& Panel(GameObject& root, const std::string& title, Vec2 size, engine::Color color) {
  kit::Scrim::Build(root);
  return kit::Panel::Build(root, "Panel", kit::Centred({0, -40}, size), title, color).panel->gameObject();
}

// One stat row: icon, name and level on the left, the info button, and the buy pill
// with the star and price (or the ad offer) on the right.
UpgradeScript* Row(GameObject& parent, UpgradeType type, float y, UpgradeInfo* info) {
  const Look& look = kLooks[static_cast<size_t>(type)];
  const std::string stem(UpgradeTypeName(type));
  ui::Image* box = kit::Panel::Inset(parent, stem + "Row", {{0.5f, 1}, {0, y}, {820, 150}});
  GameObject& o = box->gameObject();
  auto* row = o.AddComponent<UpgradeScript>();
  row->_upgradeType = type;
  row->_menuType = MenuType::RegularUpgrade;
  row->_upgradeInfo = info;
  Icon(o, "Icon", look.sprite, {0, 0.5f}, {20, 0}, 110, look.tint);
  Label(o, "Name", look.name, {0, 0.5f}, {150, 24}, {330, 60}, style::kBody, ui::TextAnchor::MiddleLeft);
  row->_UpgradeLevelText =
      Label(o, "Level", "", {0, 0.5f}, {150, -32}, {330, 50}, style::kSmall, ui::TextAnchor::MiddleLeft);
  ui::Button* infoBtn = Pill(o, stem + "InfoButton", "i", {1, 0.5f}, {-300, 0}, {100, 100}, style::kSecondary);
  row->_infoBtn = infoBtn;
  ui::Button* buy = Pill(o, stem + "UpgradeButton", "", {1, 0.5f}, {-20, 0}, {260, 116}, style::kPrimary);
  row->_upgradeBtn = buy;
  GameObject& b = buy->gameObject();
  // The price, or in its place the ad offer.
  const kit::PriceSlot price = kit::PillButton::AddPrice(*buy, sprites::kStar, "", palette::kStar);
  row->_starIcon = &price.icon->gameObject();
  row->_costText = price.amount;
  ui::RectTransform* ad = kit::Element(b, "AdIcon", kit::Centred({}, {240, 100}));
  Icon(ad->gameObject(), "AdPlay", sprites::kGift, {0, 0.5f}, {10, 0}, 70);
  Label(ad->gameObject(), "AdText", "FREE", {1, 0.5f}, {-14, 0}, {140, 80}, style::kBody, ui::TextAnchor::MiddleRight);
  row->_adIcon = &ad->gameObject();
  return row;
}

}  // namespace

UpgradeInfo* ProgressionScreens::BuildUpgradeInfo(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::UpgradeInfo);
  auto* info = root.AddComponent<UpgradeInfo>();
  info->_type = MenuType::UpgradeInfo;
  info->_names = {"FIRE RATE", "DAMAGE", "HEALTH", "FREEZE", "POWER MISSILES", "SHIELD"};
  info->_descriptions = {"Your tank fires faster.",
                         "Every bullet hits the rocks harder.",
                         "Your tank takes one more hit.",
                         "Frozen rocks stay frozen longer.",
                         "Power missiles last longer.",
                         "The shield lasts longer."};
  info->_icons = {sprites::kBullets, sprites::kBullet, sprites::kHeart, sprites::kSnowflake, sprites::kMissile,
                  sprites::kShield};
  GameObject& panel = Panel(root, "UPGRADE", {900, 900}, style::kSecondary);
  info->_upgradeGlow = Icon(panel, "UpgradeGlow", sprites::kGlow, {0.5f, 1}, {0, -150}, 380, palette::kStar);
  info->_upgradeGlow->color.a = 0;
  info->_icon = Icon(panel, "UpgradeInfoIcon", sprites::kBullets, {0.5f, 1}, {0, -200}, 220);
  info->_name = Label(panel, "UpgradeInfoName", "", {0.5f, 1}, {0, -460}, {800, 90}, style::kHeader);
  info->_description = Label(panel, "UpgradeInfoDescription", "", {0.5f, 1}, {0, -560}, {820, 80}, style::kBody);
  info->_description->color = style::kTextMuted;
  ui::Button* buy = Pill(panel, "UpgradeInfoBuyButton", "", {0.5f, 0}, {0, 70}, {460, 150}, style::kPrimary);
  info->_cost = kit::PillButton::AddPrice(*buy, sprites::kStar, "", palette::kStar).amount;
  info->_cost->fontSize = static_cast<int>(style::kHeader);
  ui::Button* back = Pill(panel, "UpgradeInfoBackButton", "X", {1, 1}, {50, 120}, {120, 120}, style::kDanger);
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

Menu* ProgressionScreens::BuildUpgrades(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::RegularUpgrade);
  auto* menu = root.AddComponent<PlaceholderMenu>();
  menu->_type = MenuType::RegularUpgrade;
  menu->backAction = &MenuController::CloseTop;
  GameObject& panel = Panel(root, "UPGRADES", {900, 1380}, style::kPrimary);
  UpgradeInfo* info = nullptr;
  for (const auto& child : canvasRoot.children())
    if (child->name() == "UpgradeInfoScreen") info = child->GetComponent<UpgradeInfo>();
  // The popup opens over the rows, so it draws after them.
  if (info) info->gameObject().SetSiblingIndex(canvasRoot.children().size() - 1);
  const UpgradeType order[] = {UpgradeType::BULLET,     UpgradeType::BULLETDAMAGE, UpgradeType::HEALTH,
                               UpgradeType::FREEZETIME, UpgradeType::BULLETTIME,   UpgradeType::SHIELDTIME};
  float y = -130;
  for (UpgradeType t : order) {
    Row(panel, t, y, info);
    y -= 170;
  }
  ui::Button* close = Pill(panel, MenuScreens::CloseButtonName(MenuType::RegularUpgrade), "CLOSE", {0.5f, 0}, {0, 50},
                           {400, 130}, style::kSecondary);
  menu->_closeBtn = close;
  // Until the shop's upgrade page exists the rows are reached from the home screen.
  for (const auto& child : canvasRoot.children())
    if (child->name() == "MainScreen") {
      ui::Button* open = Pill(*child, "UpgradesButton", "UPGRADES", {0.5f, 0.27f}, {0, 0}, {460, 150},
                              style::kPremium);
      open->onClick.AddListener([] {
        if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::RegularUpgrade);
      });
    }
  return menu;
}

TankUpgradeMenu* ProgressionScreens::BuildTankUpgrade(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::UpgradeTank);
  auto* offer = root.AddComponent<TankUpgradeMenu>();
  offer->_type = MenuType::UpgradeTank;
  GameObject& panel = Panel(root, "FREE UPGRADE!", {900, 900}, style::kPremium);
  Icon(panel, "Glow", sprites::kGlow, {0.5f, 1}, {0, -120}, 420, palette::kMedalGold);
  ui::RectTransform* tank = kit::Element(panel, "TankPicture", {{0.5f, 1}, {0, -160}, {300, 300}});
  Icon(tank->gameObject(), "Tracks", sprites::kTankTracks, {0.5f, 0}, {0, 20}, 280, palette::Shade(palette::kWhite, 0.5f));
  Icon(tank->gameObject(), "Body", sprites::kTankBody, {0.5f, 0}, {0, 60}, 260, style::kPrimary);
  Icon(tank->gameObject(), "Turret", sprites::kTankTurret, {0.5f, 0}, {0, 150}, 150, style::kPrimary);
  Label(panel, "OfferText", "Your tank's first special power,", {0.5f, 1}, {0, -500}, {820, 70}, style::kBody);
  Label(panel, "OfferText2", "on the house.", {0.5f, 1}, {0, -570}, {820, 70}, style::kBody);
  ui::Button* button = Pill(panel, "TankUpgradeButton", "UPGRADE", {0.5f, 0}, {0, 70}, {520, 160}, style::kPrimary);
  offer->_upgradeBtn = button;
  return offer;
}

void ProgressionScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::UpgradeInfo, [](GameObject& root) { return BuildUpgradeInfo(root); });
  MenuScreens::SetFactory(MenuType::UpgradeTank, [](GameObject& root) { return BuildTankUpgrade(root); });
  MenuScreens::SetFactory(MenuType::RegularUpgrade, [](GameObject& root) { return BuildUpgrades(root); });
}

}  // namespace game
