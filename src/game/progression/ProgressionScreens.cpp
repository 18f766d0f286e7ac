/*
 * Builds the object trees of the upgrade screens out of the kit's parts and hands the finished
 * widgets to the scripts that run them. RegisterFactories ties three builders to their menu types,
 * while BuildUpgradeRows fills a parent it is given. The builders fix layout, names and styling;
 * levels and prices start as empty text in fields of the row and popup scripts. The pictures and
 * tints of the stat buttons come from one table, kLooks, indexed by the type's value.
 */
#include "game/progression/ProgressionScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/MenuType.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/OutcomeScreens.h"
#include "game/progression/TankSkinData.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeScript.h"
#include "game/progression/levelCompleteUpgrade.h"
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

// How a stat is shown. Row uses all three members; LevelCompleteButton leaves the name out and
// takes only sprite and tint.
struct Look {
  const char* name;
  const char* sprite;
  engine::Color tint;
};
// By UpgradeType value.
constexpr Look kLooks[] = {
    {"FIRE RATE", sprites::kBullets, palette::kStar},  {"HEALTH", sprites::kHeart, palette::kHeart},
    {"FREEZE", sprites::kSnowflake, palette::kShield}, {"MISSILES", sprites::kMissile, palette::kWhite},
    {"SHIELD", sprites::kShield, palette::kShield},    {"DAMAGE", sprites::kBullet, style::kDanger}};

// The height of 150 goes with the step of 170 in BuildUpgradeRows, which leaves 20 between rows.
constexpr Vec2 kRowSize{900, 150};

// The scrim that keeps taps off the screen below, the panel and its ribbon with the title.
GameObject& Panel(GameObject& root, const std::string& title, Vec2 size, engine::Color color) {
  // Added before the panel so that it lies beneath it. Callers put their contents in the returned
  // panel, not in the screen root.
  kit::Scrim::Build(root);
  return kit::Panel::Build(root, "Panel", kit::Centred({0, -40}, size), title, color).panel->gameObject();
}

// A price shrinks to its slot: it climbs without end, up to the 32-bit limit.
ui::Text* FitPrice(ui::Text* price) {
  // The size the text has now becomes the upper limit, so the font size must be set before this
  // call. The lower limit is 60 % of the small style, cut to a whole number.
  price->resizeTextForBestFit = true;
  price->resizeTextMinSize = static_cast<int>(style::kSmall * 0.6f);
  price->resizeTextMaxSize = price->fontSize;
  return price;
}

// The ad offer (the gift and "FREE") that takes the price's place when the stars fall
// short.
GameObject& AdOffer(GameObject& pill, const kit::Spot& spot) {
  // Gift and text share one holder, so the whole offer can be shown or hidden through a single
  // object.
  GameObject& ad = kit::Element(pill, "AdIcon", spot)->gameObject();
  kit::Icon::Build(ad, "AdPlay", sprites::kGift, {kit::kLeft, {10, 0}, {70, 70}});
  kit::Label::Build(ad, "AdText", "FREE", {kit::kRight, {-14, 0}, {140, 80}},
                    {.size = style::kBody, .align = ui::TextAnchor::MiddleRight});
  return ad;
}

// One stat row: icon, name and level on the left, the info button, and the buy pill
// with the star and price (or the ad offer) on the right.
UpgradeScript* Row(GameObject& parent, UpgradeType type, float y, UpgradeInfo* info) {
  // kLooks must hold an entry at the position of every type passed in; a new UpgradeType needs its
  // own there.
  const Look& look = kLooks[static_cast<size_t>(type)];
  // Object names are built from the type's name, not the displayed one: the BULLET row gets
  // BULLETRow, BULLETInfoButton and BULLETUpgradeButton.
  const std::string stem(UpgradeTypeName(type));
  ui::Image* box = kit::Panel::Inset(parent, stem + "Row", {{0.5f, 1}, {0, y}, {kRowSize.x, kRowSize.y}});
  GameObject& o = box->gameObject();
  auto* row = o.AddComponent<UpgradeScript>();
  row->_upgradeType = type;
  row->_upgradeInfo = info;
  kit::Icon::Build(o, "Icon", look.sprite, {{0, 0.5f}, {20, 0}, {110, 110}}, look.tint);
  kit::Label::Build(o, "Name", look.name, {{0, 0.5f}, {150, 24}, {300, 60}},
                    {.size = style::kBody, .align = ui::TextAnchor::MiddleLeft});
  row->_UpgradeLevelText = kit::Label::Build(o, "Level", "", {{0, 0.5f}, {150, -32}, {300, 50}},
                                             {.size = style::kSmall, .align = ui::TextAnchor::MiddleLeft});
  // Offsets count from the right edge: the buy pill takes 20 to 290, and this button starts at
  // 310.
  row->_infoBtn = kit::PillButton::Build(o, stem + "InfoButton", "i", {{1, 0.5f}, {-310, 0}, {style::kMinTouch, style::kMinTouch}},
                                         style::kSecondary, style::kHeader);
  ui::Button* buy =
      kit::PillButton::Build(o, stem + "UpgradeButton", "", {{1, 0.5f}, {-20, 0}, {270, style::kMinTouch + 10}}, style::kPrimary);
  row->_upgradeBtn = buy;
  const kit::PriceSlot price = kit::PillButton::AddPrice(*buy, sprites::kStar, "", palette::kStar);
  row->_starIcon = &price.icon->gameObject();
  row->_costText = FitPrice(price.amount);
  // Laid over the star and amount in the same pill. Both are built, and the script holds
  // _starIcon, _costText and _adIcon, so it can show one or the other.
  row->_adIcon = &AdOffer(buy->gameObject(), kit::Centred({}, {240, 100}));
  return row;
}

// A level-complete upgrade: the buy pill with the stat's picture at its left end and the
// price (or the ad offer) beside it, and the level text that flashes over it after a
// purchase.
void LevelCompleteButton(GameObject& parent, UpgradeType type, float x) {
  const Look& look = kLooks[static_cast<size_t>(type)];
  const std::string stem(UpgradeTypeName(type));
  // This outer slot carries the script, with the pill and the level text as siblings inside it, so
  // the text is not tied to the pill.
  ui::RectTransform* slot = kit::Element(parent, stem + "LevelCompleteUpgrade", {kit::kBottom, {x, -190}, {310, 150}});
  GameObject& o = slot->gameObject();
  auto* row = o.AddComponent<levelCompleteUpgrade>();
  row->_upgradeType = type;
  // Fixed here, whereas a stat row gets its menu type from BuildUpgradeRows.
  row->_menuType = MenuType::LevelComplete;
  ui::Button* buy = kit::PillButton::Build(o, stem + "LevelCompleteUpgradeButton", "", kit::Centred({}, {310, 140}),
                                           style::kPrimary);
  row->_upgradeBtn = buy;
  GameObject& b = buy->gameObject();
  kit::Icon::Build(b, "Icon", look.sprite, {kit::kLeft, {22, 4}, {84, 84}}, look.tint);
  // Measured from the left end, the star takes 114 to 178 and the amount 184 to 294; the ad offer
  // spans 104 to 300, over both and within the pill's 310.
  row->_starIcon = &kit::Icon::Build(b, "PriceIcon", sprites::kStar, {kit::kLeft, {114, 4}, {64, 64}}, palette::kStar)
                        ->gameObject();
  row->_costText = FitPrice(kit::Label::Build(b, "PriceText", "", {kit::kLeft, {184, 4}, {110, 80}},
                                              {.size = style::kBody, .color = palette::kStar, .align = ui::TextAnchor::MiddleLeft}));
  row->_adIcon = &AdOffer(b, {kit::kLeft, {104, 0}, {196, 100}});
  row->_UpgradeLevelText = kit::Label::Build(o, "Level", "", kit::Centred({0, 120}, {300, 80}),
                                             {.size = style::kHeader, .color = palette::kStar});
}

}  // namespace

// One popup serves all the stats: its icon, name, description and price widgets are handed to
// UpgradeInfo as fields, next to the lists of texts and pictures.
UpgradeInfo* ProgressionScreens::BuildUpgradeInfo(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::UpgradeInfo);
  auto* info = root.AddComponent<UpgradeInfo>();
  info->_type = MenuType::UpgradeInfo;
  // These three lists run in step: entry 1 is DAMAGE, its sentence and kBullet. Their order is
  // that of the rows in BuildUpgradeRows, not that of kLooks, where DAMAGE comes last; reordering
  // one list means reordering all three.
  info->_names = {"FIRE RATE", "DAMAGE", "HEALTH", "FREEZE", "POWER MISSILES", "SHIELD"};
  info->_descriptions = {"Your tank fires faster.",       "Every bullet hits the rocks harder.",
                         "Your tank takes one more hit.", "Frozen rocks stay frozen longer.",
                         "Power missiles last longer.",   "The shield lasts longer."};
  info->_icons = {sprites::kBullets,   sprites::kBullet,  sprites::kHeart,
                  sprites::kSnowflake, sprites::kMissile, sprites::kShield};
  GameObject& panel = Panel(root, "UPGRADE", {900, 900}, style::kSecondary);
  info->_upgradeGlow =
      kit::Icon::Build(panel, "UpgradeGlow", sprites::kGlow, {{0.5f, 1}, {0, -150}, {380, 380}}, palette::kStar);
  // Starts invisible; only the alpha is cleared, the star tint stays.
  info->_upgradeGlow->color.a = 0;
  info->_icon = kit::Icon::Build(panel, "UpgradeInfoIcon", sprites::kBullets, {{0.5f, 1}, {0, -200}, {220, 220}});
  info->_name =
      kit::Label::Build(panel, "UpgradeInfoName", "", {{0.5f, 1}, {0, -460}, {800, 90}}, {.size = style::kHeader});
  info->_description =
      kit::Label::Build(panel, "UpgradeInfoDescription", "", {{0.5f, 1}, {0, -560}, {820, 80}}, {.size = style::kBody});
  info->_description->color = style::kTextMuted;
  ui::Button* buy =
      kit::PillButton::Build(panel, "UpgradeInfoBuyButton", "", {{0.5f, 0}, {0, 70}, {460, 150}}, style::kPrimary);
  info->_cost = kit::PillButton::AddPrice(*buy, sprites::kStar, "", palette::kStar).amount;
  // Must come before FitPrice, which takes the current font size as its maximum; the other way
  // round, the price would be held to the old size.
  info->_cost->fontSize = static_cast<int>(style::kHeader);
  FitPrice(info->_cost.get());
  ui::Button* back =
      kit::PillButton::Build(panel, "UpgradeInfoBackButton", "X", {{1, 1}, {50, 120}, {120, 120}}, style::kDanger);
  // The listeners hold a Ref and test it, so a press that comes after the popup is gone does
  // nothing.
  engine::Ref<UpgradeInfo> ref(info);
  buy->onClick.AddListener([ref] {
    if (ref) ref->MadeUpgrade();
  });
  back->onClick.AddListener([ref] {
    if (ref) ref->Back();
  });
  info->_buyBtn = buy;
  info->_backBtn = back;
  // The menu's own back action does the same as the X button.
  info->backAction = [ref] {
    if (ref) ref->Back();
  };
  return info;
}

// Stacks the rows downward from `top`, a y offset from the parent's upper edge that is negative
// inside the parent. With top -100 the rows start at -100, -270 and so on to -950; the six take up
// 5 x 170 + 150 = 1000 of height.
void ProgressionScreens::BuildUpgradeRows(GameObject& parent, float top, MenuType host, UpgradeInfo* info) {
  const UpgradeType order[] = {UpgradeType::BULLET,     UpgradeType::BULLETDAMAGE, UpgradeType::HEALTH,
                               UpgradeType::FREEZETIME, UpgradeType::BULLETTIME,   UpgradeType::SHIELDTIME};
  float y = top;
  for (UpgradeType t : order) {
    // Row does not set the menu type; it is filled in here, where the host is known.
    Row(parent, t, y, info)->_menuType = host;
    y -= 170;
  }
}

LevelCompleteAnim* ProgressionScreens::BuildLevelComplete(GameObject& canvasRoot) {
  // Starts from the finished outcome screen and adds to it. Without a _normalLevelComplete object
  // the screen is returned with no upgrade buttons.
  LevelCompleteAnim* screen = OutcomeScreens::BuildLevelComplete(canvasRoot);
  // Under the panel, so the player can spend the level's stars before going on.
  if (GameObject* content = screen->_normalLevelComplete.get()) {
    const UpgradeType offered[] = {UpgradeType::BULLET, UpgradeType::BULLETDAMAGE, UpgradeType::HEALTH};
    // Three slots 310 wide at -340, 0 and 340 leave gaps of 30.
    float x = -340;
    for (UpgradeType t : offered) {
      LevelCompleteButton(*content, t, x);
      x += 340;
    }
  }
  return screen;
}

TankUpgradeMenu* ProgressionScreens::BuildTankUpgrade(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::UpgradeTank);
  auto* offer = root.AddComponent<TankUpgradeMenu>();
  offer->_type = MenuType::UpgradeTank;
  GameObject& panel = Panel(root, "FREE UPGRADE!", {900, 900}, style::kPremium);
  kit::Icon::Build(panel, "Glow", sprites::kGlow, {{0.5f, 1}, {0, -120}, {420, 420}}, palette::kMedalGold);
  // The offer is for the first tank: its first skin's garage picture.
  const auto skins = TankSkinData::Shared();
  // The tests run left to right, so front() is not called on an empty list; without a skin the
  // plain tank body is shown. The pointer borrows a string held by the skin list, so `skins` has
  // to stay in scope until the picture is built.
  const char* picture =
      skins && !skins->empty() && !skins->front().Skins.empty() ? skins->front().Skins.front().ShopIcon.c_str() : sprites::kTankBody;
  kit::Icon::Build(panel, "TankPicture", picture, {{0.5f, 1}, {0, -190}, {400, 300}});
  kit::Label::Build(panel, "OfferText", "Your tank's first special power,", {{0.5f, 1}, {0, -500}, {820, 70}},
                    {.size = style::kBody});
  kit::Label::Build(panel, "OfferText2", "on the house.", {{0.5f, 1}, {0, -570}, {820, 70}}, {.size = style::kBody});
  ui::Button* button =
      kit::PillButton::Build(panel, "TankUpgradeButton", "UPGRADE", {{0.5f, 0}, {0, 70}, {520, 160}}, style::kPrimary);
  // The offer gets the button itself; unlike in the popup, no listener is added here.
  offer->_upgradeBtn = button;
  return offer;
}

void ProgressionScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::UpgradeInfo, [](GameObject& root) { return BuildUpgradeInfo(root); });
  MenuScreens::SetFactory(MenuType::UpgradeTank, [](GameObject& root) { return BuildTankUpgrade(root); });
  // BuildLevelComplete calls OutcomeScreens directly and not through the factory table, so taking
  // over this entry still yields the full outcome screen.
  MenuScreens::SetFactory(MenuType::LevelComplete, [](GameObject& root) { return BuildLevelComplete(root); });
}

}  // namespace game
