#include "game/progression/ProgressionScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuType.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/menus/UiStyle.h"
#include "game/progression/UpgradeScript.h"
#include "render/Palette.h"
#include "render/SpriteAtlas.h"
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
using engine::Vec2;
using ui::UIFactory;
using uistyle::Place;
namespace palette = render::palette;
namespace sprites = render::sprites;

constexpr Vec2 kCentre{0.5f, 0.5f};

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
                           {"DAMAGE", sprites::kBullet, palette::kButtonDanger}};

render::Sprite Sprite(const char* name) { return render::SpriteAtlas::Default().Find(name); }

GameObject& ScreenRoot(GameObject& canvasRoot, MenuType type) {
  ui::RectTransform* rt = UIFactory::CreateElement(canvasRoot, std::string(MenuTypeName(type)) + "Screen");
  rt->Stretch();
  return rt->gameObject();
}

ui::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos, Vec2 box,
                float size, ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  ui::Text* t = UIFactory::CreateText(parent, name, text, box, size);
  t->alignment = align;
  t->raycastTarget = false;
  t->outlineWidth = size >= palette::kBodySize ? palette::kOutlinePx : size * 0.1f;
  Place(t->rectTransform(), anchor, pos, box);
  return t;
}

ui::Image* Icon(GameObject& parent, const std::string& name, const char* sprite, Vec2 anchor, Vec2 pos, float side,
                engine::Color tint = palette::kWhite) {
  ui::Image* img = UIFactory::CreateImage(parent, name, Sprite(sprite), {side, side}, tint);
  img->raycastTarget = false;
  Place(img->rectTransform(), anchor, pos, {side, side});
  return img;
}

ui::Button* Pill(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos, Vec2 size,
                 engine::Color color) {
  ui::Button* b = UIFactory::CreateButton(parent, name, label, size, color);
  Place(b->gameObject().GetComponent<ui::RectTransform>(), anchor, pos, size);
  return b;
}

// The dimmer that keeps taps off the screen below, the rounded panel and its header
// ribbon with the title.
GameObject& Panel(GameObject& root, const std::string& title, Vec2 size, engine::Color color) {
  ui::Image* dim = UIFactory::CreateImage(root, "Dimmer", render::Sprite{}, {100, 100}, {0, 0, 0, 0.6f});
  dim->rectTransform()->Stretch();
  ui::Image* panel = UIFactory::CreatePanel(root, "Panel", size);
  Place(panel->rectTransform(), kCentre, {0, -40}, size);
  ui::Image* ribbon = UIFactory::CreateImage(panel->gameObject(), "Header", Sprite(sprites::kPanelFlat), {size.x + 40, 170},
                                             color);
  ribbon->type = ui::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  Place(ribbon->rectTransform(), {0.5f, 1}, {0, 70}, {size.x + 40, 170});
  Label(ribbon->gameObject(), "Title", title, kCentre, {0, 0}, {size.x - 60, 140}, palette::kHeaderSize);
  return panel->gameObject();
}

// One stat row: icon, name and level on the left, the info button, and the buy pill
// with the star and price (or the ad offer) on the right.
UpgradeScript* Row(GameObject& parent, UpgradeType type, float y, UpgradeInfo* info) {
  const Look& look = kLooks[static_cast<size_t>(type)];
  const std::string stem(UpgradeTypeName(type));
  ui::Image* box = UIFactory::CreateImage(parent, stem + "Row", Sprite(sprites::kPanelFlat), {820, 150},
                                          palette::Shade(palette::kPanel, 0.7f));
  box->type = ui::Image::Type::Sliced;
  box->raycastTarget = false;
  Place(box->rectTransform(), {0.5f, 1}, {0, y}, {820, 150});
  GameObject& o = box->gameObject();
  auto* row = o.AddComponent<UpgradeScript>();
  row->_upgradeType = type;
  row->_menuType = MenuType::RegularUpgrade;
  row->_upgradeInfo = info;
  Icon(o, "Icon", look.sprite, {0, 0.5f}, {20, 0}, 110, look.tint);
  Label(o, "Name", look.name, {0, 0.5f}, {150, 24}, {330, 60}, palette::kBodySize, ui::TextAnchor::MiddleLeft);
  row->_UpgradeLevelText =
      Label(o, "Level", "", {0, 0.5f}, {150, -32}, {330, 50}, palette::kSmallSize, ui::TextAnchor::MiddleLeft);
  ui::Button* infoBtn = Pill(o, stem + "InfoButton", "i", {1, 0.5f}, {-300, 0}, {100, 100}, palette::kButtonSecondary);
  row->_infoBtn = infoBtn;
  ui::Button* buy = Pill(o, stem + "UpgradeButton", "", {1, 0.5f}, {-20, 0}, {260, 116}, palette::kButtonPrimary);
  row->_upgradeBtn = buy;
  GameObject& b = buy->gameObject();
  row->_starIcon = &Icon(b, "StarIcon", sprites::kStar, {0, 0.5f}, {24, 0}, 70, palette::kStar)->gameObject();
  row->_costText = Label(b, "CostText", "", {1, 0.5f}, {-20, 0}, {150, 80}, palette::kBodySize, ui::TextAnchor::MiddleRight);
  ui::RectTransform* ad = UIFactory::CreateElement(b, "AdIcon", {240, 100});
  Place(ad, kCentre, {0, 0}, {240, 100});
  Icon(ad->gameObject(), "AdPlay", sprites::kGift, {0, 0.5f}, {10, 0}, 70);
  Label(ad->gameObject(), "AdText", "FREE", {1, 0.5f}, {-14, 0}, {140, 80}, palette::kBodySize, ui::TextAnchor::MiddleRight);
  row->_adIcon = &ad->gameObject();
  return row;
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
                         "Frozen rocks stay frozen longer.",
                         "Power missiles last longer.",
                         "The shield lasts longer."};
  info->_icons = {sprites::kBullets, sprites::kBullet, sprites::kHeart, sprites::kSnowflake, sprites::kMissile,
                  sprites::kShield};
  GameObject& panel = Panel(root, "UPGRADE", {900, 900}, palette::kButtonSecondary);
  info->_upgradeGlow = Icon(panel, "UpgradeGlow", sprites::kGlow, {0.5f, 1}, {0, -150}, 380, palette::kStar);
  info->_upgradeGlow->color.a = 0;
  info->_icon = Icon(panel, "UpgradeInfoIcon", sprites::kBullets, {0.5f, 1}, {0, -200}, 220);
  info->_name = Label(panel, "UpgradeInfoName", "", {0.5f, 1}, {0, -460}, {800, 90}, palette::kHeaderSize);
  info->_description = Label(panel, "UpgradeInfoDescription", "", {0.5f, 1}, {0, -560}, {820, 80}, palette::kBodySize);
  info->_description->color = palette::Shade(palette::kWhite, 0.85f);
  ui::Button* buy = Pill(panel, "UpgradeInfoBuyButton", "", {0.5f, 0}, {0, 70}, {460, 150}, palette::kButtonPrimary);
  Icon(buy->gameObject(), "StarIcon", sprites::kStar, {0, 0.5f}, {40, 0}, 80, palette::kStar);
  info->_cost = Label(buy->gameObject(), "UpgradeInfoCost", "", {1, 0.5f}, {-50, 0}, {300, 100}, palette::kHeaderSize,
                      ui::TextAnchor::MiddleRight);
  ui::Button* back = Pill(panel, "UpgradeInfoBackButton", "X", {1, 1}, {50, 120}, {120, 120}, palette::kButtonDanger);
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
  GameObject& root = ScreenRoot(canvasRoot, MenuType::RegularUpgrade);
  auto* menu = root.AddComponent<PlaceholderMenu>();
  menu->_type = MenuType::RegularUpgrade;
  menu->backAction = &MenuController::CloseTop;
  GameObject& panel = Panel(root, "UPGRADES", {900, 1380}, palette::kButtonPrimary);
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
                           {400, 130}, palette::kButtonSecondary);
  menu->_closeBtn = close;
  // Until the shop's upgrade page exists the rows are reached from the home screen.
  for (const auto& child : canvasRoot.children())
    if (child->name() == "MainScreen") {
      ui::Button* open = Pill(*child, "UpgradesButton", "UPGRADES", {0.5f, 0.27f}, {0, 0}, {460, 150},
                              palette::kButtonPremium);
      open->onClick.AddListener([] {
        if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::RegularUpgrade);
      });
    }
  return menu;
}

TankUpgradeMenu* ProgressionScreens::BuildTankUpgrade(GameObject& canvasRoot) {
  GameObject& root = ScreenRoot(canvasRoot, MenuType::UpgradeTank);
  auto* offer = root.AddComponent<TankUpgradeMenu>();
  offer->_type = MenuType::UpgradeTank;
  GameObject& panel = Panel(root, "FREE UPGRADE!", {900, 900}, palette::kButtonPremium);
  Icon(panel, "Glow", sprites::kGlow, {0.5f, 1}, {0, -120}, 420, palette::kMedalGold);
  ui::RectTransform* tank = UIFactory::CreateElement(panel, "TankPicture", {300, 300});
  Place(tank, {0.5f, 1}, {0, -160}, {300, 300});
  Icon(tank->gameObject(), "Tracks", sprites::kTankTracks, {0.5f, 0}, {0, 20}, 280, palette::Shade(palette::kWhite, 0.5f));
  Icon(tank->gameObject(), "Body", sprites::kTankBody, {0.5f, 0}, {0, 60}, 260, palette::kButtonPrimary);
  Icon(tank->gameObject(), "Turret", sprites::kTankTurret, {0.5f, 0}, {0, 150}, 150, palette::kButtonPrimary);
  Label(panel, "OfferText", "Your tank's first special power,", {0.5f, 1}, {0, -500}, {820, 70}, palette::kBodySize);
  Label(panel, "OfferText2", "on the house.", {0.5f, 1}, {0, -570}, {820, 70}, palette::kBodySize);
  ui::Button* button = Pill(panel, "TankUpgradeButton", "UPGRADE", {0.5f, 0}, {0, 70}, {520, 160}, palette::kButtonPrimary);
  offer->_upgradeBtn = button;
  return offer;
}

void ProgressionScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::UpgradeInfo, [](GameObject& root) { return BuildUpgradeInfo(root); });
  MenuScreens::SetFactory(MenuType::UpgradeTank, [](GameObject& root) { return BuildTankUpgrade(root); });
  MenuScreens::SetFactory(MenuType::RegularUpgrade, [](GameObject& root) { return BuildUpgrades(root); });
}

}  // namespace game
