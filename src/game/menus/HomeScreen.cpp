/*
 * Builds the home screen as a tree of kit widgets under one root and stores the handles in a
 * MainMenu component on that root. Each helper builds one section and fills in the MainMenu fields
 * for it, so the component has to exist before the first helper runs. The upgrade cards also
 * register with a shared fade component, and the bottom bar passes its selection marks to its own
 * animation component. Tap handlers look up their target when the tap happens and do nothing if it
 * is gone.
 */
#include "game/menus/HomeScreen.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/BottomUiAnim.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Spot.h"
#include "game/progression/HomeUpgraedFadeOut.h"
#include "game/progression/UpgradeScriptHome.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using kit::Centred;
namespace style = kit::style;
namespace palette = render::palette;
namespace sprites = render::sprites;

// The side buttons and the play button add this to their own offsets, so a taller bar pushes them
// up with it. The tasks button, for example, sits at 250 + 60 = 310.
constexpr float kBarHeight = 250;
constexpr Vec2 kBarButton{190, 190};
// Distance between button centres: 210 less the 190 width leaves a gap of 20. Five buttons span 4
// * 210 + 190 = 1030, which fits the strip's 1200.
constexpr float kBarStep = 210;
constexpr Vec2 kCard{300, 420};

// A feature button of the bottom bar or the side: its face (icon and name) when open,
// a lock face when locked, and the selection mark under the face.
struct FeatureButton {
  // Plain pointers into the widget tree, which owns the objects; the struct only carries them from
  // Feature to the section that stores them.
  ui::Button* button = nullptr;
  GameObject* face = nullptr;
  GameObject* lock = nullptr;
  GameObject* mark = nullptr;
};

// Builds both faces at once, stacked in the same spot, so locking or unlocking is just a matter of
// switching which one is active. The button starts open: face on, lock and mark off.
FeatureButton Feature(GameObject& parent, const std::string& name, const char* label, const char* sprite,
                      const kit::Spot& spot, engine::Color color, engine::Color tint = palette::kWhite) {
  FeatureButton f;
  f.button = kit::PillButton::Build(parent, name, "", spot, color);
  GameObject& b = f.button->gameObject();
  // The pill is built with an empty caption because each face brings its own label. Child 0 is
  // fetched before the mark and faces are added, while the pill has only its own children.
  if (GameObject* text = b.GetChild(0)) text->SetActive(false);
  // At 240 square the glow is larger than the 190 bar buttons, so it shows around their edges.
  ui::Image* mark = kit::Icon::Build(b, "Mark", sprites::kGlow, Centred({0, 20}, {240, 240}), palette::kStar);
  mark->gameObject().SetActive(false);
  f.mark = &mark->gameObject();
  GameObject& face = kit::Element(b, "Face", Centred({}, spot.size))->gameObject();
  kit::Icon::Build(face, "Icon", sprite, Centred({0, 22}, {104, 104}), tint);
  kit::Label::Build(face, "Label", label, Centred({0, -58}, {spot.size.x, 44}), {.size = style::kSmall});
  f.face = &face;
  GameObject& lock = kit::Element(b, "Locked", Centred({}, spot.size))->gameObject();
  // The locked face repeats the feature's own sprite in a dark shade, ignoring the tint, with the
  // padlock offset over its lower right.
  kit::Icon::Build(lock, "Icon", sprite, Centred({0, 22}, {104, 104}), palette::Shade(palette::kWhite, 0.35f));
  kit::Icon::Build(lock, "Lock", sprites::kLock, Centred({34, -4}, {80, 80}));
  kit::Label::Build(lock, "Label", "LOCKED", Centred({0, -58}, {spot.size.x, 44}),
                    {.size = style::kSmall, .color = style::kTextMuted});
  lock.SetActive(false);
  f.lock = &lock;
  return f;
}

// A home upgrade row as a card: the stat's icon and name, the level now and after the
// next upgrade, and the buy pill with its price or, when the stars fall short, the ad.
ui::RectTransform* UpgradeCard(GameObject& parent, UpgradeType type, const char* title, const char* sprite,
                               engine::Color tint, const kit::Spot& spot, HomeUpgraedFadeOut& fade) {
  // The type's name prefixes the row and the buy button, which keeps the object names of the two
  // cards apart.
  const std::string stem(UpgradeTypeName(type));
  ui::Image* card = kit::Panel::Build(parent, stem + "HomeRow", spot).panel;
  GameObject& o = card->gameObject();
  // Each card has its own canvas group, appended in build order: fire rate first, then damage.
  // Adding or reordering cards changes the indices in this list.
  fade.upgradeBtns.emplace_back(o.AddComponent<ui::CanvasGroup>());
  auto* row = o.AddComponent<UpgradeScriptHome>();
  row->_upgradeType = type;
  row->_menuType = MenuType::Main;
  kit::Icon::Build(o, "Icon", sprite, {kit::kTop, {0, -22}, {100, 100}}, tint);
  kit::Label::Build(o, "Name", title, {kit::kTop, {0, -128}, {280, 50}}, {.size = style::kSmall});
  row->_UpgradeLevelTextTmp =
      kit::Label::Build(o, "LevelNow", "", {kit::kTop, {-70, -184}, {120, 50}}, {.size = style::kSmall});
  kit::Label::Build(o, "Arrow", ">", {kit::kTop, {0, -184}, {40, 50}}, {.size = style::kSmall, .color = palette::kStar});
  row->_LevelToUpgradeText = kit::Label::Build(o, "LevelNext", "", {kit::kTop, {70, -184}, {120, 50}},
                                               {.size = style::kSmall, .color = palette::kRockSmall});
  ui::Button* buy =
      kit::PillButton::Build(o, stem + "HomeUpgradeButton", "", {kit::kBottom, {0, 24}, {256, 120}}, style::kPrimary);
  row->_upgradeBtn = buy;
  // The price and the ad face share the one pill. Neither is hidden here; the row component gets
  // handles to the star icon, the amount and the ad face.
  const kit::PriceSlot price = kit::PillButton::AddPrice(*buy, sprites::kStar, "", palette::kStar);
  row->_starIcon = &price.icon->gameObject();
  row->_costText = price.amount;
  GameObject& ad = kit::Element(buy->gameObject(), "AdIcon", Centred({}, {240, 100}))->gameObject();
  kit::Icon::Build(ad, "AdPlay", sprites::kGift, {kit::kLeft, {18, 0}, {70, 70}});
  kit::Label::Build(ad, "AdText", "FREE", {kit::kRight, {-18, 0}, {140, 70}},
                    {.size = style::kBody, .align = ui::TextAnchor::MiddleRight});
  row->_adIcon = &ad;
  return card->rectTransform();
}

void TopBar(GameObject& root, MainMenu& home) {
  ui::RectTransform* top = kit::Filling(root, "TopUi");
  home._topUi = top;
  GameObject& t = top->gameObject();
  // The centre line of the top row, below the inset and margin. Top-anchored spots are given by
  // their upper edge, so each item adds half its own height: 48 for the 96 high counters, 70 for
  // the 140 high settings button. Change a height and its offset must change too.
  const float y = -style::kTopInset - style::kSafeMargin - style::kCounterHeight / 2;
  const kit::CounterParts stars = kit::Counter::Build(t, "HomeStars", sprites::kStar, {kit::kTopLeft, {70, y + 48}, {280, 96}});
  home._starCount = stars.number;
  // A tap on the star balance shows it on its own popup.
  stars.pill->raycastTarget = true;
  // The controller is looked up on each tap, not captured, so the handler holds no pointer that
  // could go stale.
  stars.pill->gameObject().AddComponent<ui::Button>()->onClick.AddListener([] {
    if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::NotEnoughStars);
  });
  home._medalCount =
      kit::Counter::Build(t, "HomeMedals", sprites::kMedal, {kit::kTopLeft, {400, y + 48}, {280, 96}}).number;
  kit::Panel::Ribbon(t, "TitleRibbon", {kit::kTop, {0, -300}, {860, 210}}, "VELTRAX", style::kSecondary,
                     style::kTitle * 1.3f);
  // Parented to the root, not to TopUi, so moving or hiding the top section leaves this button
  // where it is.
  home._settingsBtn = kit::PillButton::Build(root, "HomeSettingsButton", "", {kit::kTopRight, {-36, y + 70}, {140, 140}},
                                             style::kSecondary);
  ui::Image* gear = kit::PillButton::AddIcon(*home._settingsBtn, "Gear", sprites::kGear);
  // Replaces the placement AddIcon gave the gear, centring it 4 above the middle of the pill.
  kit::Place(gear->rectTransform(), Centred({0, 4}, {92, 92}));
}

void LevelTexts(GameObject& root, MainMenu& home) {
  ui::RectTransform* holder = kit::Element(root, "LevelTexts", {kit::kTop, {0, -540}, {760, 200}});
  // The group sits on the holder, so one alpha covers both the level pill and the score line.
  home._levelTextCanvasGroup = holder->gameObject().AddComponent<ui::CanvasGroup>();
  GameObject& h = holder->gameObject();
  ui::Image* pill = kit::Panel::Inset(h, "LevelPill", {kit::kTop, {0, 0}, {620, 110}}, palette::kPanel);
  home._levelPill = pill;
  home._levelAtHome = kit::Label::Build(pill->gameObject(), "LevelText", "LEVEL - 1", Centred({}, {600, 90}),
                                        {.size = style::kHeader});
  home._scoreAtHome = kit::Label::Build(h, "ScoreText", "SCORE - 0", {kit::kTop, {0, -130}, {760, 60}},
                                        {.size = style::kBody, .color = palette::kStar});
}

void Sides(GameObject& root, MainMenu& home) {
  // Each side gets its own holder filling the screen, so the two can be moved independently while
  // their contents keep their corner anchors.
  ui::RectTransform* left = kit::Filling(root, "LeftSideUi");
  ui::RectTransform* right = kit::Filling(root, "RightSideUi");
  home._leftSideUi = left;
  home._rightSideUi = right;
  const FeatureButton tasks = Feature(left->gameObject(), "HomeDailyTaskButton", "TASKS", sprites::kDocument,
                                      {kit::kBottomLeft, {36, kBarHeight + 60}, {190, 190}}, style::kPremium);
  home._weeklyTaskBtn = tasks.button;
  home._dailyTask = tasks.face;
  home._dailyTaskLock = tasks.lock;
  // Mirrors the tasks button: 36 in from the right edge and at the same height. It has no graphic
  // of its own and starts inactive.
  ui::RectTransform* gift = kit::Element(right->gameObject(), "FreeGiftParticles", {{1, 0}, {-36, kBarHeight + 60}, {190, 190}});
  gift->gameObject().SetActive(false);
  home._particalOfFreeGift = gift;
}

void UpgradeCards(GameObject& root, MainMenu& home) {
  GameObject& holder = kit::Filling(root, "HomeUpgrades")->gameObject();
  // Must be added before the cards, since UpgradeCard appends each card's canvas group to it.
  auto* fade = holder.AddComponent<HomeUpgraedFadeOut>();
  home.hufo = fade;
  home._fireRateUpgrade = UpgradeCard(holder, UpgradeType::BULLET, "FIRE RATE", sprites::kBullets, palette::kStar,
                                      {kit::kLeft, {36, 20}, kCard}, *fade);
  home._damageUpgrade = UpgradeCard(holder, UpgradeType::BULLETDAMAGE, "DAMAGE", sprites::kBullet, style::kDanger,
                                    {kit::kRight, {-36, 20}, kCard}, *fade);
}

void PlayButton(GameObject& root, MainMenu& home) {
  GameObject& group = kit::Element(root, "PlayGroup", {kit::kBottom, {0, kBarHeight + 330}, style::kPlayButtonSize})
                          ->gameObject();
  // The canvas group is on a wrapper of the button's size, so the button and its caption fade as
  // one.
  group.AddComponent<ui::CanvasGroup>();
  home._playBtn = kit::PillButton::Build(group, "PlayButton", "ATTACK", Centred({}, style::kPlayButtonSize),
                                         style::kPrimary, style::kTitle);
  home._playBtnText = kit::PillButton::LabelOf(*home._playBtn);
}

void BottomBar(GameObject& root, MainMenu& home) {
  // The strip starts 30 below the screen edge and is 30 taller to make up for it, so its top still
  // lands at 250 and its lower border stays out of view.
  ui::Image* strip = kit::Panel::Inset(root, "BottomUi", {kit::kBottom, {0, -30}, {1200, kBarHeight + 30}},
                                       style::kStripFill);
  home.bottomUi = strip->rectTransform();
  GameObject& bar = strip->gameObject();
  auto* anim = bar.AddComponent<BottomUiAnim>();
  // Centres the buttons in the visible part of the strip: 30 + 125 - 95 = 60 from the strip's
  // bottom, leaving 30 below and 30 above each button.
  const float y = 30 + kBarHeight / 2 - kBarButton.y / 2;
  // Slot 2 is the middle of the bar; slot 0 falls at 210 * -2 = -420 and slot 4 at +420.
  auto spot = [&](int slot) { return kit::Spot{kit::kBottom, {kBarStep * static_cast<float>(slot - 2), y}, kBarButton}; };
  const FeatureButton themes = Feature(bar, "HomeBattlegroundsButton", "THEMES", sprites::kPicture, spot(0), style::kSecondary);
  const FeatureButton tanks = Feature(bar, "HomeTanksButton", "TANKS", sprites::kTankBody, spot(1), style::kSecondary,
                                     palette::kRockSmall);
  const FeatureButton homeBtn = Feature(bar, "HomeButton", "HOME", sprites::kHome, spot(2), style::kPrimary);
  const FeatureButton upgrade = Feature(bar, "UpgradesButton", "UPGRADE", sprites::kArrowUp, spot(3), style::kSecondary);
  const FeatureButton shop = Feature(bar, "HomeShopButton", "SHOP", sprites::kBag, spot(4), style::kPremium);
  home._themesBtn = themes.button;
  home._themes = themes.face;
  home._themeLock = themes.lock;
  home._tankBtn = tanks.button;
  home._tank = tanks.face;
  home._tankLock = tanks.lock;
  // Home, upgrade and shop hand over no face or lock, so they keep the open look Feature gave
  // them.
  home._homeBtn = homeBtn.button;
  home._upgradeBtn = upgrade.button;
  home._shopBtn = shop.button;
  // All five marks are inactive at this point; the animation component receives them to show the
  // selected tab.
  anim->_theme = themes.mark;
  anim->_tankUpgrade = tanks.mark;
  anim->_home = homeBtn.mark;
  anim->_upgrade = upgrade.mark;
  anim->_shop = shop.mark;
  // The scene's own binding for the level-locked buttons; the bottom button list rebinds.
  engine::Ref<MainMenu> ref(&home);
  // The handler copies the reference and tests it on each tap, so a tap after the menu is
  // destroyed does nothing.
  tanks.button->onClick.AddListener([ref] {
    if (ref) ref->TankBtnOnPress();
  });
  themes.button->onClick.AddListener([ref] {
    if (ref) ref->ThemesBtnOnPress();
  });
}

}  // namespace

// Returns the component, which belongs to the root object; the caller must not delete it.
MainMenu* HomeScreen::Build(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::Main);
  auto* home = root.AddComponent<MainMenu>();
  home->_type = MenuType::Main;
  TopBar(root, *home);
  LevelTexts(root, *home);
  UpgradeCards(root, *home);
  Sides(root, *home);
  PlayButton(root, *home);
  BottomBar(root, *home);
  engine::Ref<MainMenu> ref(home);
  // Needs Sides to have run, because it dereferences the tasks button stored there.
  home->_weeklyTaskBtn->onClick.AddListener([ref] {
    if (ref) ref->DailyTaskBtnOnPress();
  });
  home->_onboardingPopupParent = &root;
  return home;
}

}  // namespace game
