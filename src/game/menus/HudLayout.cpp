/*
 * Assembles the gameplay screen as a tree of objects under the canvas and hands the parts to a
 * GameMenu, which Build returns. Build works from back to front: the touch area goes in first and
 * the boss warning last, because later siblings are drawn over earlier ones. PowerupHolder is
 * called three times to make the two side columns and the bottom row, while IconButton makes the
 * settings and upgrade buttons. Parts that are not wanted at the start are built in full and then
 * deactivated, with the GameMenu or a script keeping a pointer through which they can be shown
 * later.
 */
#include "game/menus/HudLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/BossWarning.h"
#include "game/menus/GameMenu.h"
#include "game/menus/HealthHearts.h"
#include "game/menus/PowerupColumnFade.h"
#include "game/menus/TouchArea.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/tutorial/SwipeTut.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/LabelPill.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Spot.h"
#include "game/meteors/WavePanelScript.h"
#include "game/powerups/PowerupButtonsLayout.h"
#include "game/powerups/PowerupsButtonsAnimate.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using engine::Vec2;
using kit::Centred;
using kit::Label;
using kit::Place;
using kit::Spot;
namespace style = kit::style;
namespace sprites = render::sprites;

// A column or row of the three powerup buttons, each with its countdown overlay.
PowerupsButtonsAnimate* PowerupHolder(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 pos,
                                      bool vertical) {
  // The long side holds three buttons and the two gaps between them. If s were 150, it would be 3
  // * 150 + 2 * 28 = 506.
  const float s = style::kPowerupButtonSize, gap = 28;
  const Vec2 size = vertical ? Vec2{s, 3 * s + 2 * gap} : Vec2{3 * s + 2 * gap, s};
  ui::RectTransform* holderRect = kit::Element(parent, name, {anchor, pos, size});
  auto* holder = holderRect->gameObject().AddComponent<PowerupsButtonsAnimate>();
  // The right side of an assignment is evaluated first, so the CanvasGroup is on the object before
  // the fade component that uses it is added.
  holderRect->gameObject().AddComponent<PowerupColumnFade>()->_group =
      holderRect->gameObject().AddComponent<ui::CanvasGroup>();
  holder->_powerupParent = holderRect;
  struct Kind {
    const char* id;
    const char* sprite;
    engine::Color color;
  };
  // The order here is tied to the index checks at the end of the loop: 0 fills the shield fields,
  // 1 the missile fields and 2 the freeze fields. Reordering the kinds without those checks would
  // attach a timer to the wrong powerup.
  const Kind kinds[3] = {{"Shield", sprites::kShield, render::palette::kShield},
                         {"Missile", sprites::kBullets, render::palette::kBulletGlow},
                         {"Freeze", sprites::kSnowflake, render::palette::kFrost}};
  for (int i = 0; i < 3; ++i) {
    // Buttons sit at 0, 1 and 2 steps of s + gap. A column counts down from the top edge (negative
    // y), a row counts right from the left edge. With s at 150 the offsets are 0, 178 and 356.
    const float offset = static_cast<float>(i) * (s + gap);
    const Spot spot{vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f}, vertical ? Vec2{0, -offset} : Vec2{offset, 0}, {s, s}};
    // The face takes the taps (PowerupButtonsLayout makes it the button).
    ui::Image* face =
        kit::Icon::Build(holderRect->gameObject(), name + kinds[i].id, sprites::kCircleOutlined, spot, kinds[i].color);
    face->raycastTarget = true;
    kit::Icon::Build(face->gameObject(), std::string(kinds[i].id) + "Icon", kinds[i].sprite,
                     Centred({}, {s * 0.6f, s * 0.6f}));
    // Built after the icon, so this dark disc is drawn over it and shades the button while its
    // fill is above zero.
    ui::Image* overlay = kit::Icon::Build(face->gameObject(), std::string(kinds[i].id) + "Timer", sprites::kCircle,
                                          Centred({}, {s, s}), {0, 0, 0, 0.45f});
    overlay->type = ui::Image::Type::Filled;
    overlay->fillMethod = ui::FillMethod::Radial360;
    // Zero fill draws nothing, so no countdown shows at first; a fill of 0.25 would cover a
    // quarter of the disc.
    overlay->fillAmount = 0;
    ui::Image* const target = overlay;
    if (i == 0) holder->_shieldPowerup = target, holder->_shieldRect = face->rectTransform();
    if (i == 1) holder->_missilePowerup = target, holder->_bulletRect = face->rectTransform();
    if (i == 2) holder->_freezePowerup = target, holder->_freezeRect = face->rectTransform();
  }
  // Must follow the loop, because it is handed the holder whose image and rect fields the loop has
  // just filled.
  PowerupButtonsLayout::Build(*holder);
  return holder;
}

// The name check lets Build run again in the same world without registering twice. The lambda
// captures nothing, so it does not depend on this call once it is stored.
void RegisterMedalTemplate(engine::World& world) {
  if (world.HasTemplate("HudMedal")) return;
  world.RegisterTemplate("HudMedal", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->sizeDelta = {84, 84};
    auto* image = root.AddComponent<ui::Image>();
    image->sprite = kit::Icon::Find(sprites::kMedal);
    image->color = render::palette::kWhite;
    // A medal in flight must not take touches meant for the controls beneath it.
    image->raycastTarget = false;
    root.AddComponent<ui::CanvasGroup>();
  });
}

// A square pill button with an icon and no label.
ui::Button* IconButton(engine::GameObject& parent, const char* name, const char* iconName, const char* sprite,
                       float iconSize, const Spot& spot, engine::Color color) {
  // The label is passed empty and the icon becomes a child of the button, so it moves and hides
  // with it. No click handler is attached here; that is left to the caller.
  ui::Button* button = kit::PillButton::Build(parent, name, "", spot, color);
  kit::Icon::Build(button->gameObject(), iconName, sprite, Centred({}, {iconSize, iconSize}));
  return button;
}

}  // namespace

// The returned GameMenu is a component of the new GameplayScreen object, so it lives as long as
// that object and the caller must not delete it.
GameMenu* HudLayout::Build(engine::GameObject& canvasRoot) {
  RegisterMedalTemplate(canvasRoot.world());
  engine::GameObject& root = kit::Filling(canvasRoot, "GameplayScreen")->gameObject();
  root.AddComponent<ui::CanvasGroup>();
  auto* hud = root.AddComponent<GameMenu>();
  hud->_type = MenuType::Gameplay;
  // A plain pointer is enough because the closure is stored in the very object it points to.
  hud->backAction = [hud] { hud->OnBackKey(); };

  // The touch area first, so every control drawn later sits on top of it. It covers
  // the play area below the top bar and shows nothing.
  ui::Image* touch = ui::UIFactory::CreateImage(root, "TouchArea", render::Sprite{}, {100, 100}, {0, 0, 0, 0});
  touch->rectTransform()->Stretch();
  // Set after Stretch so that these anchors are the ones that hold. The area ends at 82% of the
  // height: on a canvas 1920 high it reaches about 1574 and leaves the top 346 to the bar.
  touch->rectTransform()->SetAnchors({0, 0}, {1, 0.82f});
  touch->gameObject().AddComponent<TouchArea>()->hud = hud;

  // Hint until the first touch.
  ui::RectTransform* hint = kit::Element(root, "HandMovementOverlay", {{0.5f, 0.3f}, {}, {800, 260}});
  auto* swipe = hint->gameObject().AddComponent<SwipeTut>();
  // Two empty markers 520 apart at the same height; the hand icon starts halfway between them.
  swipe->p1 = kit::Element(hint->gameObject(), "SwipeFrom", Centred({-260, 60}, {10, 10}));
  swipe->p2 = kit::Element(hint->gameObject(), "SwipeTo", Centred({260, 60}, {10, 10}));
  swipe->_hand =
      kit::Icon::Build(hint->gameObject(), "HintIcon", sprites::kCircleOutlined, Centred({0, 60}, {130, 130}))
          ->rectTransform();
  // The hand is 130 high around y 60, so it ends at -5. This text is 80 high around -70 and starts
  // at -30, which leaves 25 between them inside the 260 high hint.
  Label::Build(hint->gameObject(), "HintText", "HOLD & SLIDE TO MOVE", Centred({0, -70}, {800, 80}),
               {.size = style::kHeader});
  hud->handMovementOverlay = &hint->gameObject();

  // Top bar.
  const float top = style::kSafeMargin + style::kTopInset;
  ui::RectTransform* bar = ui::UIFactory::CreateElement(root, "TopBar", {1080, 470});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->pivot = {0.5f, 1};
  // The anchors span both top corners, so a width delta of 0 means the full width of the parent
  // and the 1080 given at creation no longer counts. The pivot at the top edge makes the 470 of
  // height hang downwards.
  bar->sizeDelta = {0, 470};
  bar->anchoredPosition = {0, 0};
  bar->gameObject().AddComponent<ui::CanvasGroup>();
  hud->_topui = bar;
  engine::GameObject& topBar = bar->gameObject();

  // The texts tinted with the theme's colour sit on dark pills, so they read on every sky.
  hud->_presentLevel = kit::LabelPill::Build(topBar, "LevelLabel", "Lv. 1", {kit::kTop, {0, -top - 104}, {600, 76}},
                                             {.size = style::kHeader});
  // The centre rows step down from top by fixed offsets: level 104, progress bar 204, score 252
  // and the medal counter 372. Making one row taller means moving those below it.
  hud->_levelProgressBar =
      kit::ProgressBar::Build(topBar, "LevelProgressBar", {kit::kTop, {0, -top - 204}, style::kProgressBarSize});
  hud->scoreText =
      Label::Build(topBar, "ScoreText", "0", {kit::kTop, {0, -top - 252}, {600, 100}}, {.size = style::kTitle * 0.9f});

  // Hearts top left, over a hidden health slider that holds the numbers.
  const float heart = style::kHeartSize;
  ui::RectTransform* hearts = kit::Element(topBar, "Hearts", {kit::kTopLeft, {style::kSafeMargin, -top}, {420, heart}});
  auto* heartRow = hearts->gameObject().AddComponent<HealthHearts>();
  // Hearts are added from left to right, heart i at i * (heart + 4). With a heart size of 60 that
  // is 0, 64, 128 and so on, and the count label takes the slot after the last heart.
  for (int i = 0; i < style::kHeartSlots; ++i)
    heartRow->hearts.push_back(
        kit::Icon::Build(hearts->gameObject(), "Heart" + std::to_string(i), sprites::kHeart,
                         {kit::kLeft, {static_cast<float>(i) * (heart + 4), 0}, {heart, heart}}));
  heartRow->overflowLabel =
      Label::Build(hearts->gameObject(), "HeartsCount", "",
                   {kit::kLeft, {static_cast<float>(style::kHeartSlots) * (heart + 4), 0}, {120, 70}},
                   {.align = ui::TextAnchor::MiddleLeft});
  ui::Slider* health = ui::UIFactory::CreateSlider(hearts->gameObject(), "CannonHealthBar", {10, 10}, false);
  health->gameObject().SetActive(false);
  // The maximum goes first, so that 3 is already within the range when the value is set.
  health->SetMaxValue(3);
  health->SetValue(3);
  hud->_cannonHealthBar = health;
  // The heart row and the GameMenu share this one slider, so health set through the menu's pointer
  // is what the row can read.
  heartRow->source = health;
  hud->_tankHealth = hearts;
  hud->_cannonName =
      kit::LabelPill::Build(topBar, "TankName", "", {kit::kTopLeft, {style::kSafeMargin, -top - heart - 4}, {420, 44}},
                            {.size = style::kSmall});

  // Settings in the corner; star counter to its left, medal counter under it.
  const Vec2 touchSize{style::kMinTouch, style::kMinTouch};
  hud->_settingsBtn = IconButton(topBar, "SettingsButton", "GearIcon", sprites::kGear, 84,
                                 {kit::kTopRight, {-style::kSafeMargin, -top + 12}, touchSize}, style::kSecondary);
  const Vec2 counterSize{style::kCounterWidth, style::kCounterHeight};
  // The x offset clears the settings button: margin, button width, then a gap of 24. With a margin
  // of 40 and a kMinTouch of 120 it would be -184.
  kit::CounterParts stars =
      kit::Counter::Build(topBar, "StarCounter", sprites::kStar,
                          {kit::kTopRight, {-style::kSafeMargin - style::kMinTouch - 24, -top}, counterSize});
  hud->_startCount = stars.number;
  hud->_starIcon = &stars.icon->gameObject();
  // The medal counter only shows while medals are awarded: centre stage under the score.
  // Child 0 the icon, child 1 the count: the order the medal flight relies on.
  kit::CounterParts medals =
      kit::Counter::Build(topBar, "MedalCounter", sprites::kMedal, {kit::kTop, {0, -top - 372}, counterSize});
  engine::GameObject& medalPill = medals.pill->gameObject();
  medalPill.AddComponent<ui::CanvasGroup>();
  hud->_medalsCountParent = &medalPill;
  medalPill.SetActive(false);

  // Upgrade button under the hearts.
  ui::Button* upgrade = IconButton(root, "UpgradeButton", "UpgradeIcon", sprites::kBullets, 80,
                                   {kit::kTopLeft, {style::kSafeMargin, -top - 150}, touchSize}, style::kPremium);
  // The listener holds a Ref and checks it, so a press after the menu is gone does nothing.
  upgrade->onClick.AddListener([ref = engine::Ref<GameMenu>(hud)] {
    if (GameMenu* h = ref.get()) h->OnClickUpgradeBtn();
  });
  hud->_UpgradeBtn = upgrade;
  // Both fields point to the same button, so moving, scaling or hiding one of them affects the
  // other.
  hud->_tankbullets = upgrade->rectTransform();
  hud->_bulletDamage = upgrade->rectTransform();

  // Powerup holders: right and left columns at mid height, a bottom row.
  ui::RectTransform* powerups = kit::Filling(root, "Powerups");
  // This group sits above the three holders, which also have one each, so they can be faded
  // together or one at a time.
  hud->_powerups = powerups->gameObject().AddComponent<ui::CanvasGroup>();
  hud->_rightPowerupParent =
      &PowerupHolder(powerups->gameObject(), "RightPowerups", {1, 0.55f}, {-style::kSafeMargin, 0}, true)->gameObject();
  hud->_leftPowerupParent =
      &PowerupHolder(powerups->gameObject(), "LeftPowerups", {0, 0.55f}, {style::kSafeMargin, 0}, true)->gameObject();
  auto* bottom =
      PowerupHolder(powerups->gameObject(), "BottomPowerups", {0.5f, 0}, {0, style::kSafeMargin + 40}, false);
  // Hidden only after it is fully built; the two side columns stay active, so they are the layout
  // shown at first.
  bottom->gameObject().SetActive(false);
  hud->_bottomPowerupParent = &bottom->gameObject();

  // Wave banner.
  ui::RectTransform* wave = kit::Element(root, "WavePanel", Centred({0, 260}, {800, 160}));
  auto* waveGroup = wave->gameObject().AddComponent<ui::CanvasGroup>();
  auto* waveScript = wave->gameObject().AddComponent<WavePanelScript>();
  waveScript->_waveText =
      Label::Build(wave->gameObject(), "WaveText", "WAVE 1/2", Centred({}, {800, 140}), {.size = style::kTitle});
  waveScript->_group = waveGroup;
  wave->gameObject().SetActive(false);
  // The script sits on the panel that was just deactivated, so this pointer is how the menu can
  // reach the banner to show it.
  hud->_wavePanelScript = waveScript;

  // The boss warning, under the top bar while the sky waits for the helicopter.
  ui::RectTransform* warning = kit::Element(root, "BossWarningPanel", Centred({0, 420}, {900, 140}));
  // The component goes on the screen root and not on the panel, so hiding the panel does not
  // deactivate the script that controls it.
  auto* warner = root.AddComponent<BossWarning>();
  warner->_panel = &warning->gameObject();
  warner->_group = warning->gameObject().AddComponent<ui::CanvasGroup>();
  kit::LabelPill::Build(warning->gameObject(), "BossWarningText", BossWarning::kText, Centred({}, {900, 110}),
                        {.size = style::kTitle, .color = style::kDanger});
  warning->gameObject().SetActive(false);
  return hud;
}

}  // namespace game
