#include "game/outcome/OutcomeScreens.h"

#include <string>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/MenuTweening.h"
#include "game/menus/TweenUI.h"
#include "game/menus/UiStyle.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/outcome/ReviveMenu.h"
#include "game/outcome/ReviveMenuOld.h"
#include "game/outcome/RewardMultiplierScale.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "render/BasicSprites.h"
#include "render/Painter.h"
#include "render/Palette.h"
#include "render/Shape.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::UIFactory;
using uistyle::Place;
namespace palette = render::palette;
namespace sprites = render::sprites;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPanelSize{940, 1240};
// Zone colours of the multiplier bar, zone 1 (right) to zone 5 (left): the middle pays most.
constexpr Color kZoneColors[5] = {Color::Hex(0x43A047), Color::Hex(0x1E88E5), Color::Hex(0x8E24AA),
                                  Color::Hex(0x1E88E5), Color::Hex(0x43A047)};
constexpr const char* kZoneLabels[5] = {"x1.5", "x2.5", "x3", "x2.5", "x1.5"};
constexpr float kZoneWidth = 160;

render::Sprite Sprite(const char* name) { return render::SpriteAtlas::Default().Find(name); }

ui::RectTransform* Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  return Place(UIFactory::CreateElement(parent, name, size), anchor, pos, size);
}

ui::Text* Label(GameObject& parent, const char* name, const std::string& text, Vec2 pos, Vec2 box, float fontSize,
                Color color = palette::kWhite) {
  ui::Text* t = UIFactory::CreateText(parent, name, text, box, fontSize);
  t->color = color;
  t->outlineWidth = fontSize >= palette::kHeaderSize ? palette::kOutlinePx : fontSize * 0.08f;
  Place(t->rectTransform(), kCentre, pos, box);
  return t;
}

ui::Image* Icon(GameObject& parent, const char* name, const char* sprite, Vec2 pos, float size,
                Color color = palette::kWhite) {
  ui::Image* image = UIFactory::CreateImage(parent, name, Sprite(sprite), {size, size}, color);
  image->raycastTarget = false;
  Place(image->rectTransform(), kCentre, pos, {size, size});
  return image;
}

ui::Image* Panel(GameObject& parent, const char* name, Vec2 pos, Vec2 size, Color color = palette::kPanel) {
  ui::Image* panel = UIFactory::CreatePanel(parent, name, size, color);
  Place(panel->rectTransform(), kCentre, pos, size);
  return panel;
}

// The coloured header ribbon across the top edge of a panel, with its title.
ui::Text* Ribbon(GameObject& panel, Vec2 panelSize, const std::string& title, Color color) {
  ui::Image* ribbon = UIFactory::CreatePanel(panel, "Header", {panelSize.x + 40, 170}, color);
  ribbon->raycastTarget = false;
  Place(ribbon->rectTransform(), {0.5f, 1}, {0, 70}, {panelSize.x + 40, 170});
  return Label(ribbon->gameObject(), "Title", title, {0, 6}, {panelSize.x - 20, 140}, palette::kHeaderSize);
}

ui::Button* Pill(GameObject& parent, const char* name, const std::string& label, Vec2 pos, Vec2 size, Color color) {
  ui::Button* b = UIFactory::CreateButton(parent, name, label, size, color);
  Place(b->gameObject().GetComponent<ui::RectTransform>(), kCentre, pos, size);
  if (GameObject* text = b->gameObject().FindChild("Text"))
    if (auto* t = text->GetComponent<ui::Text>()) t->outlineWidth = palette::kOutlinePx * 0.7f;
  return b;
}

// A round level badge with its number.
ui::Text* Badge(GameObject& parent, const char* name, Vec2 pos, Color color) {
  ui::Image* disc = Icon(parent, name, sprites::kCircleOutlined, pos, 130, color);
  return Label(disc->gameObject(), "Number", "1", {0, 0}, {120, 100}, palette::kHeaderSize);
}

// Star and medal balances at the top of the screen; returns the star icon (the flying
// stars' destination).
ui::Image* Balances(GameObject& root, engine::Ref<ui::Text>& stars, engine::Ref<ui::Text>& medals,
                    ui::RectTransform** row = nullptr) {
  ui::Image* strip = UIFactory::CreatePanel(root, "Balances", {560, 110}, palette::Shade(palette::kPanel, 0.8f));
  Place(strip->rectTransform(), {0.5f, 1}, {0, -uistyle::kTopInset - uistyle::kSafeMargin}, {560, 110});
  GameObject& s = strip->gameObject();
  ui::Image* starIcon = Icon(s, "StarIcon", sprites::kStar, {-200, 0}, 84);
  stars = Label(s, "StarsText", "0", {-80, 0}, {160, 80}, palette::kBodySize, palette::kStar);
  Icon(s, "MedalIcon", sprites::kMedal, {60, 0}, 84);
  medals = Label(s, "MedalsText", "0", {180, 0}, {160, 80}, palette::kBodySize, palette::kMedalGold);
  if (row) *row = strip->rectTransform();
  return starIcon;
}

ui::Image* Dimmer(GameObject& root) {
  ui::Image* dim = UIFactory::CreateImage(root, "Dimmer", render::Sprite{}, {100, 100}, {0.04f, 0.04f, 0.1f, 0.72f});
  dim->rectTransform()->Stretch();
  return dim;
}

TweenUI* AddTween(GameObject& go, AnimationTypes type, Vec2 from, Vec2 to) {
  auto* t = go.AddComponent<TweenUI>();
  t->_ignoreTimeScale = true;
  t->_onEnable = {0.25f, 0, from, to, type, engine::Ease::OutBack, {}};
  t->_onDisable = {0.15f, 0, to, from, type, engine::Ease::InQuad, {}};
  if (type == AnimationTypes::Fade) t->_onEnable._easeType = engine::Ease::OutQuad;
  return t;
}

// Opens with a 0.25 s OutBack scale from 0.85 and a fade in, closes with 0.15 s InQuad,
// all in real time.
void AddPopMotion(GameObject& screenRoot, GameObject& content, Menu& menu) {
  auto* motion = screenRoot.AddComponent<MenuTweening>();
  motion->_objectToAnimate.emplace_back(AddTween(content, AnimationTypes::Scale, {0.85f, 0.85f}, {1, 1}));
  motion->_objectToAnimate.emplace_back(AddTween(content, AnimationTypes::Fade, {0, 0}, {1, 1}));
  menu._useAnimation = true;
}

GameObject& ScreenRoot(GameObject& canvasRoot, const char* name) {
  ui::RectTransform* rt = UIFactory::CreateElement(canvasRoot, name);
  rt->Stretch();
  return rt->gameObject();
}

// A few bright sparkles around the reward, shown when the bonus lands.
GameObject* Confetti(GameObject& parent, Vec2 centre) {
  ui::RectTransform* group = Element(parent, "StarsConfetti", kCentre, centre, {700, 300});
  const Color colors[4] = {palette::kStar, palette::kHeart, palette::kShield, palette::kRockSmall};
  const Vec2 spots[10] = {{-320, 110}, {-250, -90}, {-170, 140}, {170, 140}, {250, -90},
                          {320, 110},  {-300, 10},  {300, 10},   {-90, 150}, {90, 150}};
  for (int i = 0; i < 10; ++i)
    Icon(group->gameObject(), "Sparkle", i % 2 ? sprites::kStar : sprites::kCircle, spots[i], i % 3 ? 34.0f : 48.0f,
         colors[i % 4]);
  return &group->gameObject();
}

void BuildMultiplierBar(GameObject& parent, LevelCompleteAnim& screen, Vec2 pos) {
  ui::Image* track = Panel(parent, "MultiplierBar", pos, {kZoneWidth * 5 + 30, 150}, palette::Shade(palette::kPanel, 0.6f));
  GameObject& bar = track->gameObject();
  auto* scale = bar.AddComponent<RewardMultiplierScale>();
  const float right = kZoneWidth * 2.5f;
  for (int m = 0; m <= 5; ++m) {
    ui::RectTransform* mark = Element(bar, "Mark", kCentre, {right - kZoneWidth * static_cast<float>(m), 0}, {4, 4});
    scale->_positions[static_cast<size_t>(m)] = mark;
  }
  for (int zone = 1; zone <= 5; ++zone) {
    const float x = right - kZoneWidth * (static_cast<float>(zone) - 0.5f);
    ui::Image* cell = Panel(bar, "Zone", {x, -10}, {kZoneWidth - 8, 96}, kZoneColors[zone - 1]);
    cell->raycastTarget = false;
    ui::Text* label = Label(cell->gameObject(), "ZoneLabel", kZoneLabels[zone - 1], {0, -23}, {kZoneWidth - 10, 60},
                            palette::kBodySize);
    label->rectTransform()->anchoredPosition = {0, -23};
    screen._texts[static_cast<size_t>(zone - 1)] = label->rectTransform();
  }
  ui::Image* arrow = Icon(bar, "MultiplierArrow", OutcomeScreens::kArrowSprite, {right, 62}, 70);
  scale->_arrow = arrow->rectTransform();
  screen._rewardMultiplierScale = scale;
}

}  // namespace

const char* OutcomeScreens::PlainChoice(MenuType current) {
  if (current == MenuType::LevelComplete) return "ContinueButton";
  if (current == MenuType::UpgradeTank) return "TankUpgradeButton";
  if (current != MenuType::Revive) return "";
  if (!RcPrefData::ShowNewRevivePanel())
    return GameData::Medals() >= ReviveMenuOld::MedalPrice() ? "ReviveMedalsButton" : "ReviveAdButton";
  MenuController* mc = MenuController::Instance();
  const ReviveMenu* revive = mc ? mc->GetMenuAs<ReviveMenu>(MenuType::Revive) : nullptr;
  if (revive && revive->reviveDone) return "TapToContinueButton";
  return GameData::Lives() >= 1 ? "ReviveLifeButton" : "GiveUpButton";
}

void OutcomeScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::LevelComplete, [](GameObject& root) { return BuildLevelComplete(root); });
  MenuScreens::SetFactory(MenuType::Revive, [](GameObject& root) { return BuildRevive(root); });
  // The old design lives inside the revive screen, built just before.
  MenuScreens::SetFactory(MenuType::OldRevive, [](GameObject& root) -> Menu* {
    GameObject* revive = root.FindChild("ReviveScreen");
    return revive ? revive->GetComponentInChildren<ReviveMenuOld>(true) : nullptr;
  });
}

void OutcomeScreens::RegisterTemplates(engine::World& world) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  if (!atlas.Find(kArrowSprite).valid()) {
    atlas.Register(kArrowSprite, 96, 96, [](render::Painter& p) {
      const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
      const render::Shape arrow = render::Shape::Polygon({{w * 0.12f, h * 0.12f}, {w * 0.88f, h * 0.12f}, {w * 0.5f, h * 0.9f}});
      p.FillOutlined(arrow, palette::kWhite, p.Outline(96.0f / 70.0f));
    });
  }
  if (world.HasTemplate(kStarTemplate)) return;
  world.RegisterTemplate(kStarTemplate, [](GameObject& go) {
    auto* rt = go.AddComponent<ui::RectTransform>();
    rt->sizeDelta = {72, 72};
    auto* image = go.AddComponent<ui::Image>();
    image->sprite = Sprite(sprites::kStar);
    image->raycastTarget = false;
  });
}

LevelCompleteAnim* OutcomeScreens::BuildLevelComplete(GameObject& canvasRoot) {
  RegisterTemplates(canvasRoot.world());
  GameObject& root = ScreenRoot(canvasRoot, "LevelCompleteScreen");
  auto* screen = root.AddComponent<LevelCompleteAnim>();
  screen->_type = MenuType::LevelComplete;
  screen->backAction = [screen] { screen->ContinueBtnOnPress(); };
  screen->_canvasGroup = root.AddComponent<ui::CanvasGroup>();
  Dimmer(root);
  screen->_starTarget = &Balances(root, screen->_starsText, screen->_medalsText)->gameObject();

  ui::RectTransform* content = Element(root, "Content", kCentre, {0, -110}, kPanelSize);
  GameObject& c = content->gameObject();
  screen->_normalLevelComplete = &c;
  ui::Image* panel = Panel(c, "Panel", {0, 0}, kPanelSize);
  GameObject& p = panel->gameObject();
  screen->_levelComplete = Ribbon(p, kPanelSize, "LEVEL 1 COMPLETE", palette::kButtonPrimary);
  for (int i = -1; i <= 1; ++i)
    Icon(p, "HeaderStar", sprites::kStar, {static_cast<float>(i) * 170, i == 0 ? 760.0f : 735.0f}, i == 0 ? 170.0f : 120.0f);

  // Level strip: the level just cleared, the bar between, the next one.
  const float stripY = 420;
  screen->_prevLevel = Badge(p, "PrevLevelBadge", {-300, stripY}, palette::kButtonPrimary);
  screen->_nextLevel = Badge(p, "NextLevelBadge", {300, stripY}, palette::kButtonSecondary);
  ui::Image* link = Panel(p, "LevelLink", {0, stripY}, {420, 36}, palette::kButtonPrimary);
  link->raycastTarget = false;
  screen->_bossImageL = &Icon(p, "BossImageL", sprites::kBomb, {-300, stripY}, 130, palette::kButtonDanger)->gameObject();
  screen->_bossImageR = &Icon(p, "BossImageR", sprites::kBomb, {300, stripY}, 130, palette::kButtonDanger)->gameObject();

  Label(p, "ScoreCaption", "SCORE", {0, 300}, {400, 60}, palette::kSmallSize, palette::Shade(palette::kWhite, 0.75f));
  screen->_scoreText = Label(p, "ScoreText", "0", {0, 230}, {600, 90}, palette::kHeaderSize);

  // The stars of the level, and where the multiplied label flies.
  ui::Image* rewardBox = Panel(p, "RewardBox", {0, 70}, {560, 170}, palette::Shade(palette::kPanel, 0.7f));
  GameObject& r = rewardBox->gameObject();
  ui::Image* rewardStar = Icon(r, "RewardStar", sprites::kStar, {-160, 0}, 120);
  screen->_starStart = &rewardStar->gameObject();
  screen->_starsRewardText = Label(r, "StarsRewardText", "0", {60, 0}, {320, 130}, palette::kTitleSize, palette::kStar);
  screen->_targetPos1 = &Element(p, "TargetPos1", kCentre, {0, 200}, {10, 10})->gameObject();
  screen->_targetPos2 = &Element(p, "TargetPos2", kCentre, {60, 70}, {10, 10})->gameObject();
  screen->_starsConfettie = Confetti(p, {0, 80});

  BuildMultiplierBar(p, *screen, {0, -140});
  screen->_rewardMultiplyBtn = Pill(p, "RewardMultiplyButton", "MULTIPLY", {0, -330}, {620, 150}, palette::kButtonPremium);
  Icon(screen->_rewardMultiplyBtn->gameObject(), "AdIcon", sprites::kGift, {-250, 4}, 80);
  screen->_continueBtn = Pill(p, "ContinueButton", "SKIP", {0, -500}, {460, 140}, palette::kButtonPrimary);

  AddPopMotion(root, c, *screen);
  // Built hidden: a screen's opening runs when the menu controller opens it.
  root.SetActive(false);
  return screen;
}

namespace {

// The new design's offer: the countdown ring around the heart and lives, a life button,
// an ad button and no-thanks.
void BuildReviveOffer(GameObject& parent, ReviveMenu& screen) {
  const Vec2 size{900, 1100};
  ui::Image* panel = Panel(parent, "ReviveBg", {0, 0}, size);
  GameObject& p = panel->gameObject();
  screen._reviveBg = &p;
  Ribbon(p, size, "CONTINUE?", palette::kButtonDanger);

  // The countdown ring; the heart and the lives count sit inside it.
  GameObject& t = Element(p, "TimerGroup", kCentre, {0, 230}, {420, 420})->gameObject();
  Icon(t, "RingBack", sprites::kCircleOutlined, {0, 0}, 420, palette::Shade(palette::kPanel, 0.6f).WithAlpha(1));
  ui::Image* ring = Icon(t, "TimerRing", sprites::kCircle, {0, 0}, 380, palette::kButtonPrimary);
  ring->type = ui::Image::Type::Filled;
  ring->fillMethod = ui::FillMethod::Radial360;
  ring->fillOrigin = 2;
  ring->fillClockwise = false;
  screen._timerImage = ring;
  Icon(t, "RingCore", sprites::kCircle, {0, 0}, 310, palette::Shade(palette::kPanel, 1.15f).WithAlpha(1));
  ui::Image* heart = Icon(t, "HeartImage", sprites::kHeart, {0, 76}, 120);
  screen._heartImage = heart->rectTransform();
  heart->rectTransform()->SetAnchors(kCentre, kCentre);
  screen._livesCount = Label(heart->gameObject(), "LivesCount", "0", {0, -6}, {120, 90}, palette::kHeaderSize);

  ui::Button* life = Pill(p, "ReviveLifeButton", "USE LIFE", {0, -80}, {560, 150}, palette::kButtonPrimary);
  screen._reviveWithLivesBtn = life;
  if (GameObject* text = life->gameObject().FindChild("Text")) screen._buyLifeText = text->GetComponent<ui::Text>();
  ui::Button* video = Pill(p, "ReviveVideoButton", "REVIVE FREE", {0, -250}, {560, 150}, palette::kButtonPremium);
  Icon(video->gameObject(), "AdIcon", sprites::kGift, {-220, 4}, 76);
  screen._reviveWithAdBtn = video;
  screen._noThanksBtn = Pill(p, "GiveUpButton", "NO THANKS", {0, -420}, {380, 120}, palette::kButtonDisabled);
}

// The new design after its one revive: how far the level got.
void BuildNoRevive(GameObject& parent, ReviveMenu& screen) {
  const Vec2 size{900, 900};
  ui::Image* panel = Panel(parent, "NonReviveBg", {0, 0}, size);
  GameObject& p = panel->gameObject();
  screen._nonReviveBg = &p;
  Ribbon(p, size, "GAME OVER", palette::kButtonDanger);
  Label(p, "ScoreCaption", "SCORE", {0, 300}, {400, 60}, palette::kSmallSize, palette::Shade(palette::kWhite, 0.75f));
  screen._scoreText = Label(p, "ScoreText", "0", {0, 230}, {600, 90}, palette::kHeaderSize);

  ui::RectTransform* strip = Element(p, "LevelStrip", kCentre, {0, 60}, {800, 140});
  GameObject& s = strip->gameObject();
  screen._currentLvText = Badge(s, "CurrentLevelBadge", {-320, 0}, palette::kButtonPrimary);
  screen._nextLvText = Badge(s, "NextLevelBadge", {320, 0}, palette::kButtonSecondary);
  ui::Image* track = Panel(s, "ProgressTrack", {0, 0}, {440, 44}, palette::Shade(palette::kPanel, 0.55f));
  track->raycastTarget = false;
  ui::Image* fill = UIFactory::CreateImage(s, "ProgressFill", Sprite(sprites::kBar), {430, 34}, palette::kButtonPrimary);
  Place(fill->rectTransform(), kCentre, {0, 0}, {430, 34});
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::FillMethod::Horizontal;
  fill->raycastTarget = false;
  screen._levelProgressImage = fill;

  ui::Text* boss = Label(p, "BossLevelHeading", "BOSS LEVEL", {0, 60}, {700, 100}, palette::kHeaderSize, palette::kButtonDanger);
  screen._bosslevelHeading = &boss->gameObject();
  screen._levelProgressText = Label(p, "LevelProgressText", "0% COMPLETED", {0, -70}, {760, 80}, palette::kBodySize);
  screen._tapToContinue = Pill(p, "TapToContinueButton", "TAP TO CONTINUE", {0, -280}, {560, 140}, palette::kButtonSecondary);
}

// The old design: revive for medals or an ad, a star bonus for an ad, no thanks.
void BuildOldRevive(GameObject& parent, ReviveMenu& host) {
  ui::RectTransform* rootRect = Element(parent, "OldReviveUi", kCentre, {0, 0}, {1080, 1920});
  GameObject& root = rootRect->gameObject();
  host._oldReviveUi = &root;
  auto* old = root.AddComponent<ReviveMenuOld>();
  old->_type = MenuType::OldRevive;

  ui::RectTransform* row = nullptr;
  old->_starTarget = &Balances(root, old->_starsText, old->_medalsText, &row)->gameObject();
  old->_balancesRow = row;

  // Everything below the balances sits in one block a little below the centre; the
  // score and the level block move inside it as the bonus sequence expects.
  GameObject& o = Element(root, "OldReviveContent", kCentre, {0, -120}, {1080, 1600})->gameObject();
  const Vec2 size{920, 1400};
  ui::Image* panel = Panel(o, "OldRevivePanel", {0, 60}, size);
  GameObject& p = panel->gameObject();
  Ribbon(p, size, "REVIVE?", palette::kButtonDanger);

  old->_scoreText = Label(o, "ScoreText", "0", {0, 590}, {600, 100}, palette::kHeaderSize);
  ui::Image* cleared = Panel(o, "LevelClearedBg", {0, 394.67f}, {800, 250}, palette::Shade(palette::kPanel, 0.7f));
  old->_levelClearedBg = cleared->rectTransform();
  GameObject& l = cleared->gameObject();
  old->_currentLevel = Badge(l, "CurrentLevelBadge", {-300, 40}, palette::kButtonPrimary);
  old->_nextLevel = Badge(l, "NextLevelBadge", {300, 40}, palette::kButtonSecondary);
  old->_bossImageL = &Icon(l, "BossImageL", sprites::kBomb, {-300, 40}, 130, palette::kButtonDanger)->gameObject();
  old->_bossImageR = &Icon(l, "BossImageR", sprites::kBomb, {300, 40}, 130, palette::kButtonDanger)->gameObject();
  Panel(l, "ProgressTrack", {0, 40}, {400, 44}, palette::Shade(palette::kPanel, 0.55f))->raycastTarget = false;
  ui::Image* fill = UIFactory::CreateImage(l, "ProgressFill", Sprite(sprites::kBar), {390, 34}, palette::kButtonPrimary);
  Place(fill->rectTransform(), kCentre, {0, 40}, {390, 34});
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::FillMethod::Horizontal;
  fill->raycastTarget = false;
  old->_fillBarImage = fill;
  old->_levelCompleteText = Label(l, "LevelCompleteText", "0% COMPLETED", {0, -70}, {700, 70}, palette::kBodySize);

  // The star bonus.
  ui::RectTransform* bonus = Element(o, "BonusGroup", kCentre, {0, 60}, {800, 200});
  old->_bonusCanvasGroup = bonus->gameObject().AddComponent<ui::CanvasGroup>();
  GameObject& b = bonus->gameObject();
  ui::Button* bonusBtn = Pill(b, "BonusStarsButton", "", {0, 0}, {600, 150}, palette::kButtonSecondary);
  old->_bonusBtn = bonusBtn;
  GameObject& bb = bonusBtn->gameObject();
  Icon(bb, "AdIcon", sprites::kGift, {-220, 4}, 76);
  ui::Image* bonusStar = Icon(bb, "BonusStar", sprites::kStar, {-90, 4}, 84);
  old->_starStart = &bonusStar->gameObject();
  old->_rewardCoinsText = Label(bb, "RewardCoinsText", "250", {70, 4}, {220, 100}, palette::kHeaderSize, palette::kStar);
  Label(bb, "Plus", "+", {-150, 4}, {60, 100}, palette::kHeaderSize, palette::kStar);

  // Revive choices.
  ui::Button* medals = Pill(o, "ReviveMedalsButton", "", {0, -190}, {600, 160}, palette::kButtonPrimary);
  old->_reviveWithMedalBtn = medals;
  GameObject& m = medals->gameObject();
  Label(m, "ReviveCaption", "REVIVE", {-60, 4}, {300, 100}, palette::kHeaderSize);
  Icon(m, "MedalIcon", sprites::kMedal, {140, 4}, 90);
  old->_medalsRequireText = Label(m, "MedalsRequireText", "-2", {230, 4}, {120, 90}, palette::kBodySize, palette::kMedalGold);
  ui::Button* ad = Pill(o, "ReviveAdButton", "REVIVE FREE", {0, -370}, {600, 150}, palette::kButtonPremium);
  Icon(ad->gameObject(), "AdIcon", sprites::kGift, {-240, 4}, 76);
  old->_reviveBtn = ad;
  old->_noThanksBtn = Pill(o, "NoThanksButton", "NO THANKS", {0, -540}, {380, 120}, palette::kButtonDisabled);
}

}  // namespace

ReviveMenu* OutcomeScreens::BuildRevive(GameObject& canvasRoot) {
  RegisterTemplates(canvasRoot.world());
  GameObject& root = ScreenRoot(canvasRoot, "ReviveScreen");
  auto* screen = root.AddComponent<ReviveMenu>();
  screen->_type = MenuType::Revive;
  Dimmer(root);
  ui::RectTransform* content = Element(root, "Content", kCentre, {0, 0}, {1080, 1920});
  GameObject& c = content->gameObject();
  BuildReviveOffer(c, *screen);
  BuildNoRevive(c, *screen);
  BuildOldRevive(c, *screen);
  AddPopMotion(root, c, *screen);
  root.SetActive(false);
  return screen;
}

}  // namespace game
