#include "game/menus/HudLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/GameMenu.h"
#include "game/menus/HealthHearts.h"
#include "game/menus/TouchArea.h"
#include "game/menus/UiStyle.h"
#include "game/meteors/WavePanelScript.h"
#include "game/powerups/PowerupButtonsLayout.h"
#include "game/powerups/PowerupsButtonsAnimate.h"
#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"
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
using ui::UIFactory;
using uistyle::Place;
namespace palette = render::palette;

constexpr Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kCenter{0.5f, 0.5f};

render::Sprite Sprite(const char* name) { return render::SpriteAtlas::Default().Find(name); }

ui::Image* Icon(engine::GameObject& parent, std::string name, const char* sprite, Vec2 size) {
  ui::Image* image = UIFactory::CreateImage(parent, std::move(name), Sprite(sprite), size);
  image->raycastTarget = false;
  return image;
}

ui::Text* Label(engine::GameObject& parent, std::string name, std::string text, Vec2 size, float fontSize,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  ui::Text* t = UIFactory::CreateText(parent, std::move(name), std::move(text), size, fontSize);
  t->alignment = align;
  t->raycastTarget = false;
  t->outlineWidth = palette::kOutlinePx;
  t->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  return t;
}

// A rounded counter pill with an icon on its left and the number on its right.
ui::Text* Counter(engine::GameObject& parent, std::string name, const char* sprite, Vec2 anchor, Vec2 pos,
                  ui::Image** iconOut) {
  ui::Image* pill = UIFactory::CreatePanel(parent, name, {250, uistyle::kCounterHeight});
  pill->raycastTarget = false;
  Place(pill->rectTransform(), anchor, pos, {250, uistyle::kCounterHeight});
  ui::Image* icon = Icon(pill->gameObject(), name + "Icon", sprite, {92, 92});
  Place(icon->rectTransform(), {0, 0.5f}, {-18, 0}, {92, 92});
  ui::Text* text = Label(pill->gameObject(), name + "Text", "0", {160, 80}, palette::kHeaderSize, ui::TextAnchor::MiddleRight);
  Place(text->rectTransform(), {1, 0.5f}, {-22, 0}, {170, 80});
  if (iconOut) *iconOut = icon;
  return text;
}

// A column or row of the three powerup buttons, each with its countdown overlay.
PowerupsButtonsAnimate* PowerupHolder(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 pos, bool vertical) {
  const float s = uistyle::kPowerupButtonSize, gap = 28;
  const Vec2 size = vertical ? Vec2{s, 3 * s + 2 * gap} : Vec2{3 * s + 2 * gap, s};
  ui::RectTransform* holderRect = UIFactory::CreateElement(parent, name, size);
  Place(holderRect, anchor, pos, size);
  auto* holder = holderRect->gameObject().AddComponent<PowerupsButtonsAnimate>();
  holder->_powerupParent = holderRect;
  struct Kind {
    const char* id;
    const char* sprite;
    engine::Color color;
  };
  const Kind kinds[3] = {{"Shield", render::sprites::kShield, palette::kShield},
                         {"Missile", render::sprites::kBullets, palette::kBulletGlow},
                         {"Freeze", render::sprites::kSnowflake, palette::kFrost}};
  for (int i = 0; i < 3; ++i) {
    ui::Image* face = UIFactory::CreateImage(holderRect->gameObject(), name + kinds[i].id, Sprite(render::sprites::kCircleOutlined),
                                             {s, s}, kinds[i].color);
    const float offset = static_cast<float>(i) * (s + gap);
    Place(face->rectTransform(), vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f}, vertical ? Vec2{0, -offset} : Vec2{offset, 0},
          {s, s});
    Icon(face->gameObject(), std::string(kinds[i].id) + "Icon", kinds[i].sprite, {s * 0.6f, s * 0.6f});
    ui::Image* overlay = UIFactory::CreateImage(face->gameObject(), std::string(kinds[i].id) + "Timer",
                                                Sprite(render::sprites::kCircle), {s, s}, {0, 0, 0, 0.45f});
    overlay->type = ui::Image::Type::Filled;
    overlay->fillMethod = ui::FillMethod::Radial360;
    overlay->fillAmount = 0;
    overlay->raycastTarget = false;
    ui::Image* const target = overlay;
    if (i == 0) holder->_shieldPowerup = target, holder->_shieldRect = face->rectTransform();
    if (i == 1) holder->_missilePowerup = target, holder->_bulletRect = face->rectTransform();
    if (i == 2) holder->_freezePowerup = target, holder->_freezeRect = face->rectTransform();
  }
  PowerupButtonsLayout::Build(*holder);
  return holder;
}

void RegisterMedalTemplate(engine::World& world) {
  if (world.HasTemplate("HudMedal")) return;
  world.RegisterTemplate("HudMedal", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->sizeDelta = {84, 84};
    auto* image = root.AddComponent<ui::Image>();
    image->sprite = Sprite(render::sprites::kMedal);
    image->color = palette::kWhite;
    image->raycastTarget = false;
    root.AddComponent<ui::CanvasGroup>();
  });
}

}  // namespace

GameMenu* HudLayout::Build(engine::GameObject& canvasRoot) {
  RegisterMedalTemplate(canvasRoot.world());
  ui::RectTransform* screen = UIFactory::CreateElement(canvasRoot, "GameplayScreen");
  screen->Stretch();
  engine::GameObject& root = screen->gameObject();
  root.AddComponent<ui::CanvasGroup>();
  auto* hud = root.AddComponent<GameMenu>();
  hud->_type = MenuType::Gameplay;
  hud->backAction = [hud] { hud->OnBackKey(); };

  // The touch area first, so every control drawn later sits on top of it. It covers
  // the play area below the top bar and shows nothing.
  ui::Image* touch = UIFactory::CreateImage(root, "TouchArea", render::Sprite{}, {100, 100}, {0, 0, 0, 0});
  touch->rectTransform()->Stretch();
  touch->rectTransform()->SetAnchors({0, 0}, {1, 0.82f});
  touch->gameObject().AddComponent<TouchArea>()->hud = hud;

  // Hint until the first touch.
  ui::RectTransform* hint = UIFactory::CreateElement(root, "HandMovementOverlay", {800, 260});
  Place(hint, {0.5f, 0.3f}, {0, 0}, {800, 260});
  Icon(hint->gameObject(), "HintIcon", render::sprites::kCircleOutlined, {130, 130})->rectTransform()->anchoredPosition = {0, 60};
  ui::Text* hintText = Label(hint->gameObject(), "HintText", "HOLD & SLIDE TO MOVE", {800, 80}, palette::kHeaderSize);
  hintText->rectTransform()->anchoredPosition = {0, -70};
  hud->handMovementOverlay = &hint->gameObject();

  // Top bar.
  const float top = uistyle::kSafeMargin + uistyle::kTopInset;
  ui::RectTransform* bar = UIFactory::CreateElement(root, "TopBar", {1080, 470});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->pivot = {0.5f, 1};
  bar->sizeDelta = {0, 470};
  bar->anchoredPosition = {0, 0};
  bar->gameObject().AddComponent<ui::CanvasGroup>();
  hud->_topui = bar;
  engine::GameObject& topBar = bar->gameObject();

  ui::Text* level = Label(topBar, "LevelLabel", "Lv. 1", {600, 80}, palette::kHeaderSize);
  Place(level->rectTransform(), kTop, {0, -top - 110}, {600, 80});
  hud->_presentLevel = level;
  ui::Slider* progress = UIFactory::CreateSlider(topBar, "LevelProgressBar", uistyle::kProgressBarSize, false);
  progress->interactable = false;
  if (auto* track = progress->gameObject().GetComponent<ui::Image>()) track->raycastTarget = false;
  Place(progress->gameObject().GetComponent<ui::RectTransform>(), kTop, {0, -top - 204}, uistyle::kProgressBarSize);
  hud->_levelProgressBar = progress;
  ui::Text* score = Label(topBar, "ScoreText", "0", {600, 100}, palette::kTitleSize * 0.9f);
  Place(score->rectTransform(), kTop, {0, -top - 252}, {600, 100});
  hud->scoreText = score;

  // Hearts top left, over a hidden health slider that holds the numbers.
  ui::RectTransform* hearts = UIFactory::CreateElement(topBar, "Hearts", {420, uistyle::kHeartSize});
  Place(hearts, kTopLeft, {uistyle::kSafeMargin, -top}, {420, uistyle::kHeartSize});
  auto* heartRow = hearts->gameObject().AddComponent<HealthHearts>();
  for (int i = 0; i < uistyle::kHeartSlots; ++i) {
    ui::Image* heart = Icon(hearts->gameObject(), "Heart" + std::to_string(i), render::sprites::kHeart,
                            {uistyle::kHeartSize, uistyle::kHeartSize});
    Place(heart->rectTransform(), {0, 0.5f}, {static_cast<float>(i) * (uistyle::kHeartSize + 4), 0},
          {uistyle::kHeartSize, uistyle::kHeartSize});
    heartRow->hearts.push_back(heart);
  }
  ui::Text* more = Label(hearts->gameObject(), "HeartsCount", "", {120, 70}, palette::kBodySize, ui::TextAnchor::MiddleLeft);
  Place(more->rectTransform(), {0, 0.5f}, {static_cast<float>(uistyle::kHeartSlots) * (uistyle::kHeartSize + 4), 0}, {120, 70});
  heartRow->overflowLabel = more;
  ui::Slider* health = UIFactory::CreateSlider(hearts->gameObject(), "CannonHealthBar", {10, 10}, false);
  health->gameObject().SetActive(false);
  health->SetMaxValue(3);
  health->SetValue(3);
  hud->_cannonHealthBar = health;
  heartRow->source = health;
  hud->_tankHealth = hearts;
  ui::Text* tankName = Label(topBar, "TankName", "", {420, 50}, palette::kSmallSize, ui::TextAnchor::MiddleLeft);
  Place(tankName->rectTransform(), kTopLeft, {uistyle::kSafeMargin + 8, -top - uistyle::kHeartSize - 6}, {420, 50});
  hud->_cannonName = tankName;

  // Settings in the corner; star counter to its left, medal counter under it.
  ui::Button* settings = UIFactory::CreateButton(topBar, "SettingsButton", "", {uistyle::kMinTouch, uistyle::kMinTouch},
                                                 palette::kButtonSecondary);
  Place(settings->gameObject().GetComponent<ui::RectTransform>(), kTopRight, {-uistyle::kSafeMargin, -top + 12},
        {uistyle::kMinTouch, uistyle::kMinTouch});
  Icon(settings->gameObject(), "GearIcon", render::sprites::kGear, {84, 84});
  hud->_settingsBtn = settings;
  ui::Image* starIcon = nullptr;
  ui::Text* stars = Counter(topBar, "StarCounter", render::sprites::kStar, kTopRight,
                            {-uistyle::kSafeMargin - uistyle::kMinTouch - 24, -top}, &starIcon);
  hud->_startCount = stars;
  hud->_starIcon = &starIcon->gameObject();
  ui::Image* medalIcon = nullptr;
  // The medal counter only shows while medals are awarded: centre stage under the score.
  Counter(topBar, "MedalCounter", render::sprites::kMedal, kTop, {0, -top - 372}, &medalIcon);
  if (engine::GameObject* medalPill = topBar.FindChild("MedalCounter")) {
    // Child 0 the icon, child 1 the count: the order the medal flight relies on.
    medalPill->AddComponent<ui::CanvasGroup>();
    hud->_medalsCountParent = medalPill;
    medalPill->SetActive(false);
  }

  // Upgrade button under the hearts.
  ui::Button* upgrade = UIFactory::CreateButton(root, "UpgradeButton", "", {uistyle::kMinTouch, uistyle::kMinTouch},
                                                palette::kButtonPremium);
  Place(upgrade->gameObject().GetComponent<ui::RectTransform>(), kTopLeft, {uistyle::kSafeMargin, -top - 150},
        {uistyle::kMinTouch, uistyle::kMinTouch});
  Icon(upgrade->gameObject(), "UpgradeIcon", render::sprites::kBullets, {80, 80});
  upgrade->onClick.AddListener([ref = engine::Ref<GameMenu>(hud)] {
    if (GameMenu* h = ref.get()) h->OnClickUpgradeBtn();
  });
  hud->_UpgradeBtn = upgrade;
  hud->_tankbullets = upgrade->gameObject().GetComponent<ui::RectTransform>();
  hud->_bulletDamage = upgrade->gameObject().GetComponent<ui::RectTransform>();

  // Powerup holders: right and left columns at mid height, a bottom row.
  ui::RectTransform* powerups = UIFactory::CreateElement(root, "Powerups");
  powerups->Stretch();
  powerups->gameObject().AddComponent<ui::CanvasGroup>();
  hud->_powerups = powerups->gameObject().GetComponent<ui::CanvasGroup>();
  hud->_rightPowerupParent =
      &PowerupHolder(powerups->gameObject(), "RightPowerups", {1, 0.55f}, {-uistyle::kSafeMargin, 0}, true)->gameObject();
  hud->_leftPowerupParent =
      &PowerupHolder(powerups->gameObject(), "LeftPowerups", {0, 0.55f}, {uistyle::kSafeMargin, 0}, true)->gameObject();
  auto* bottom = PowerupHolder(powerups->gameObject(), "BottomPowerups", {0.5f, 0}, {0, uistyle::kSafeMargin + 40}, false);
  bottom->gameObject().SetActive(false);
  hud->_bottomPowerupParent = &bottom->gameObject();

  // Wave banner.
  ui::RectTransform* wave = UIFactory::CreateElement(root, "WavePanel", {800, 160});
  Place(wave, kCenter, {0, 260}, {800, 160});
  auto* waveGroup = wave->gameObject().AddComponent<ui::CanvasGroup>();
  auto* waveScript = wave->gameObject().AddComponent<WavePanelScript>();
  waveScript->_waveText = Label(wave->gameObject(), "WaveText", "WAVE 1/2", {800, 140}, palette::kTitleSize);
  waveScript->_group = waveGroup;
  wave->gameObject().SetActive(false);
  hud->_wavePanelScript = waveScript;
  return hud;
}

}  // namespace game
