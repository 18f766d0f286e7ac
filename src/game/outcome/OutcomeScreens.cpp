/*
 * Builds the level-complete and revive screens in code and hands their widgets to the screen
 * components. RegisterFactories ties each menu type to its builder, and each builder registers the
 * shared sprite and star template, creates the object tree, fills the component's references and
 * leaves the root inactive. The old revive design is a component nested in the revive screen, so
 * its factory looks it up instead of building it. PlainChoice answers with button object names,
 * which have to match the names given in the builders.
 */
#include "game/outcome/OutcomeScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/PopMotion.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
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
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using kit::Centred;
namespace palette = render::palette;
namespace sprites = render::sprites;
namespace style = kit::style;

constexpr Vec2 kPanelSize{940, 1240};
// Zone colours of the multiplier bar, zone 1 (right) to zone 5 (left): the middle pays most.
constexpr Color kZoneColors[5] = {style::kPrimary, style::kSecondary, style::kPremium, style::kSecondary,
                                  style::kPrimary};
// Captions for the factors in LevelCompleteAnim::GetMultiplier. The payment uses that function and
// not these strings, so a change to one needs the other.
constexpr const char* kZoneLabels[5] = {"x1.5", "x2.5", "x3", "x2.5", "x1.5"};
constexpr float kZoneWidth = 160;
constexpr Vec2 kBalancesSize{560, 110};
constexpr kit::LabelLook kCaption{.size = style::kSmall, .color = style::kTextMuted};
constexpr kit::LabelLook kHeading{.size = style::kHeader};

ui::Text* LevelBadge(GameObject& parent, const char* name, Vec2 pos, Color color) {
  return kit::Badge::Build(parent, name, "Number", "1", Centred(pos, {style::kLevelBadgeSize, style::kLevelBadgeSize}),
                           color);
}

// The boss stands in for a level badge on a boss level.
GameObject* BossBadge(GameObject& parent, const char* name, Vec2 pos) {
  return &kit::Icon::Build(parent, name, sprites::kBomb, Centred(pos, {style::kLevelBadgeSize, style::kLevelBadgeSize}),
                           style::kDanger)
              ->gameObject();
}

// Star and medal balances at the top of the screen; returns the star icon (the flying
// stars' destination).
ui::Image* Balances(GameObject& root, engine::Ref<ui::Text>& stars, engine::Ref<ui::Text>& medals,
                    ui::RectTransform** row = nullptr) {
  ui::Image* strip = kit::Panel::Inset(
      root, "Balances", {kit::kTop, {0, -style::kTopInset - style::kSafeMargin}, kBalancesSize}, style::kStripFill);
  GameObject& s = strip->gameObject();
  // Each counter is 560 / 2 - 40 = 240 wide. The star counter is centred at -240 / 2 - 10 = -130
  // and the medal counter at 240 / 2 + 30 = 150.
  const Vec2 half{kBalancesSize.x / 2 - 40, 80};
  kit::CounterParts starCounter =
      kit::Counter::Build(s, "Stars", sprites::kStar, Centred({-half.x / 2 - 10, 0}, half),
                          {.numberSize = style::kBody, .numberColor = palette::kStar, .pill = false, .iconSize = 84});
  stars = starCounter.number;
  medals = kit::Counter::Build(
               s, "Medals", sprites::kMedal, Centred({half.x / 2 + 30, 0}, half),
               {.numberSize = style::kBody, .numberColor = palette::kMedalGold, .pill = false, .iconSize = 84})
               .number;
  // The strip itself is optional output: the old revive design keeps it as _balancesRow, and the
  // level-complete screen doesn't ask for it.
  if (row) *row = strip->rectTransform();
  return starCounter.icon;
}

// A few bright sparkles around the reward, shown when the bonus lands.
GameObject* Confetti(GameObject& parent, Vec2 centre) {
  GameObject& group = kit::Element(parent, "StarsConfetti", Centred(centre, {700, 300}))->gameObject();
  const Color colors[4] = {palette::kStar, palette::kHeart, palette::kShield, palette::kRockSmall};
  const Vec2 spots[10] = {{-320, 110}, {-250, -90}, {-170, 140}, {170, 140}, {250, -90},
                          {320, 110},  {-300, 10},  {300, 10},   {-90, 150}, {90, 150}};
  // Odd sparkles are stars and even ones circles. Numbers 0, 3, 6 and 9 are 48 units wide and the
  // others 34, while the colours repeat every four.
  for (int i = 0; i < 10; ++i)
    kit::Icon::Build(group, "Sparkle", i % 2 ? sprites::kStar : sprites::kCircle,
                     Centred(spots[i], {i % 3 ? 34.0f : 48.0f, i % 3 ? 34.0f : 48.0f}), colors[i % 4]);
  return &group;
}

void BuildMultiplierBar(GameObject& parent, LevelCompleteAnim& screen, Vec2 pos) {
  GameObject& bar =
      kit::Panel::Inset(parent, "MultiplierBar", Centred(pos, {kZoneWidth * 5 + 30, 150}), style::kTrackFill)
          ->gameObject();
  auto* scale = bar.AddComponent<RewardMultiplierScale>();
  // Half of the five zones' width, 160 * 2.5 = 400, so zone 1 begins at the right edge and
  // positions fall towards the left.
  const float right = kZoneWidth * 2.5f;
  // Six marks bound five zones, at 400, 240, 80, -80, -240 and -400. Zone n lies between marks n -
  // 1 and n, so the order of this array carries the zone numbering.
  for (int m = 0; m <= 5; ++m)
    scale->_positions[static_cast<size_t>(m)] =
        kit::Element(bar, "Mark", Centred({right - kZoneWidth * static_cast<float>(m), 0}, {4, 4}));
  for (int zone = 1; zone <= 5; ++zone) {
    // The middle of the zone: 400 - 160 * 0.5 = 320 for zone 1, 0 for zone 3 and -320 for zone 5.
    const float x = right - kZoneWidth * (static_cast<float>(zone) - 0.5f);
    ui::Image* cell = kit::Panel::Inset(bar, "Zone", Centred({x, -10}, {kZoneWidth - 8, 96}), kZoneColors[zone - 1]);
    ui::Text* label = kit::Label::Build(cell->gameObject(), "ZoneLabel", kZoneLabels[zone - 1],
                                        Centred({0, -23}, {kZoneWidth - 10, 60}));
    // Stored at zone - 1, the index FlyChosenLabel uses to find the label of the zone that was
    // hit.
    screen._texts[static_cast<size_t>(zone - 1)] = label->rectTransform();
  }
  // The arrow starts over mark 0, the right end of zone 1. It needs kArrowSprite in the atlas,
  // which is why the screen's builder calls RegisterTemplates first.
  scale->_arrow = kit::Icon::Build(bar, "MultiplierArrow", OutcomeScreens::kArrowSprite, Centred({right, 62}, {70, 70}))
                      ->rectTransform();
  screen._rewardMultiplierScale = scale;
}

}  // namespace

// Names the button for going on without an ad where one is available. On the old revive screen,
// too few medals leave the ad button as the answer. Menus not handled here get an empty name.
const char* OutcomeScreens::PlainChoice(MenuType current) {
  if (current == MenuType::LevelComplete) return "ContinueButton";
  if (current == MenuType::UpgradeTank) return "TankUpgradeButton";
  if (current != MenuType::Revive) return "";
  if (!RcPrefData::ShowNewRevivePanel())
    return GameData::Medals() >= ReviveMenuOld::MedalPrice() ? "ReviveMedalsButton" : "ReviveAdButton";
  MenuController* mc = MenuController::Instance();
  const ReviveMenu* revive = mc ? mc->GetMenuAs<ReviveMenu>(MenuType::Revive) : nullptr;
  // Once the revive has been used, the game-over panel's button is the answer. Without a menu
  // controller or a revive screen, the choice falls through to the lives check.
  if (revive && revive->reviveDone) return "TapToContinueButton";
  // One life is enough for the life button; with none left the answer is to give up, not the new
  // design's ad button.
  return GameData::Lives() >= 1 ? "ReviveLifeButton" : "GiveUpButton";
}

void OutcomeScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::LevelComplete, [](GameObject& root) { return BuildLevelComplete(root); });
  MenuScreens::SetFactory(MenuType::Revive, [](GameObject& root) { return BuildRevive(root); });
  // The old design lives inside the revive screen, built just before.
  MenuScreens::SetFactory(MenuType::OldRevive, [](GameObject& root) -> Menu* {
    // Depends on the Revive factory having run on the same root: if there is no "ReviveScreen"
    // child, the result is null.
    GameObject* revive = root.FindChild("ReviveScreen");
    return revive ? revive->GetComponentInChildren<ReviveMenuOld>(true) : nullptr;
  });
}

// Both screen builders call this, so each registration is guarded by its own check and a second
// call changes nothing.
void OutcomeScreens::RegisterTemplates(engine::World& world) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  if (!atlas.Find(kArrowSprite).valid()) {
    atlas.Register(kArrowSprite, 96, 96, [](render::Painter& p) {
      const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
      const render::Shape arrow =
          render::Shape::Polygon({{w * 0.12f, h * 0.12f}, {w * 0.88f, h * 0.12f}, {w * 0.5f, h * 0.9f}});
      // The 96-pixel sprite is drawn 70 units wide on the multiplier bar, so the outline is asked
      // for at 96 / 70, about 1.37 times, to make up for the reduction.
      p.FillOutlined(arrow, palette::kWhite, p.Outline(96.0f / 70.0f));
    });
  }
  // This early return must stay below the sprite block: the atlas is shared, while templates
  // belong to a world, so a new world needs the template even when the sprite exists.
  if (world.HasTemplate(kStarTemplate)) return;
  world.RegisterTemplate(kStarTemplate, [](GameObject& go) {
    auto* rt = go.AddComponent<ui::RectTransform>();
    rt->sizeDelta = {72, 72};
    auto* image = go.AddComponent<ui::Image>();
    image->sprite = kit::Icon::Find(sprites::kStar);
    // A star in flight passes over buttons and must not take the taps meant for them.
    image->raycastTarget = false;
  });
}

LevelCompleteAnim* OutcomeScreens::BuildLevelComplete(GameObject& canvasRoot) {
  RegisterTemplates(canvasRoot.world());
  GameObject& root = kit::Filling(canvasRoot, "LevelCompleteScreen")->gameObject();
  auto* screen = root.AddComponent<LevelCompleteAnim>();
  screen->_type = MenuType::LevelComplete;
  // The raw pointer is held by the very screen it points to. The back key takes the same path as
  // the button, including the _leaving guard.
  screen->backAction = [screen] { screen->ContinueBtnOnPress(); };
  // Placed on the root, so the fade in LeaveAfterFade covers the scrim and balances as well as the
  // panel.
  screen->_canvasGroup = root.AddComponent<ui::CanvasGroup>();
  kit::Scrim::Build(root);
  // The star icon of the balance strip is where FlyStars sends its stars.
  screen->_starTarget = &Balances(root, screen->_starsText, screen->_medalsText)->gameObject();

  GameObject& c = kit::Element(root, "Content", Centred({0, -110}, kPanelSize))->gameObject();
  screen->_normalLevelComplete = &c;
  kit::PanelParts panel = kit::Panel::Build(c, "Panel", Centred({}, kPanelSize), "LEVEL 1 COMPLETE", style::kPrimary);
  GameObject& p = panel.panel->gameObject();
  screen->_levelComplete = panel.title;
  // The middle star is larger and sits higher, yet the lower edges line up: 760 - 85 = 675 and 735
  // - 60 = 675. That is 55 units above the panel's top edge at 1240 / 2 = 620.
  for (int i = -1; i <= 1; ++i)
    kit::Icon::Build(p, "HeaderStar", sprites::kStar,
                     Centred({static_cast<float>(i) * 170, i == 0 ? 760.0f : 735.0f},
                             {i == 0 ? 170.0f : 120.0f, i == 0 ? 170.0f : 120.0f}));

  // Level strip: the level just cleared, the bar between, the next one.
  const float stripY = 420;
  screen->_prevLevel = LevelBadge(p, "PrevLevelBadge", {-300, stripY}, style::kPrimary);
  screen->_nextLevel = LevelBadge(p, "NextLevelBadge", {300, stripY}, style::kSecondary);
  kit::Panel::Inset(p, "LevelLink", Centred({0, stripY}, {420, 36}), style::kPrimary);
  // The boss images take the same spots as the two level badges. FillLevelTexts shows the right
  // one when it hides _nextLevel and keeps the left one hidden.
  screen->_bossImageL = BossBadge(p, "BossImageL", {-300, stripY});
  screen->_bossImageR = BossBadge(p, "BossImageR", {300, stripY});

  kit::Label::Build(p, "ScoreCaption", "SCORE", Centred({0, 300}, {400, 60}), kCaption);
  screen->_scoreText = kit::Label::Build(p, "ScoreText", "0", Centred({0, 230}, {600, 90}), kHeading);

  // The stars of the level (they count up), and where the multiplied label flies.
  GameObject& r = kit::Panel::Inset(p, "RewardBox", Centred({0, 70}, {560, 170}))->gameObject();
  kit::CounterParts reward =
      kit::Counter::Build(r, "StarsReward", sprites::kStar, Centred({-20, 0}, {440, 130}),
                          {.numberSize = style::kTitle, .numberColor = palette::kStar, .pill = false, .iconSize = 120});
  // The flying stars set out from the icon, while the number beside it shows the count-up and
  // later the bonus.
  screen->_starStart = &reward.icon->gameObject();
  screen->_starsRewardText = reward.number;
  // The chosen zone label first rises to a point above the reward box, then drops to (60, 70),
  // level with the box's centre, while it shrinks away.
  screen->_targetPos1 = &kit::Element(p, "TargetPos1", Centred({0, 200}, {10, 10}))->gameObject();
  screen->_targetPos2 = &kit::Element(p, "TargetPos2", Centred({60, 70}, {10, 10}))->gameObject();
  // Built visible; OnEnable hides it, and RewardLanded shows it again.
  screen->_starsConfettie = Confetti(p, {0, 80});

  BuildMultiplierBar(p, *screen, {0, -140});
  screen->_rewardMultiplyBtn =
      kit::PillButton::BuildAd(p, "RewardMultiplyButton", "MULTIPLY", Centred({0, -330}, {620, 150}), style::kPremium);
  // "SKIP" is just the starting caption. SetContinueLabel writes it again on each opening and
  // changes it to "NEXT" after a paid reward.
  screen->_continueBtn =
      kit::PillButton::Build(p, "ContinueButton", "SKIP", Centred({0, -500}, {460, 140}), style::kPrimary);

  kit::PopMotion::Add(root, c, *screen);
  // Built hidden: a screen's opening runs when the menu controller opens it.
  root.SetActive(false);
  return screen;
}

namespace {

// A bar of how far the level got between two level badges.
ui::Image* LevelProgress(GameObject& parent, Vec2 pos, float width) {
  return kit::ProgressBar::BuildFilled(parent, "ProgressTrack", "ProgressFill", Centred(pos, {width, 44}));
}

// The new design's offer: the countdown ring around the heart and lives, a life button,
// an ad button and no-thanks.
void BuildReviveOffer(GameObject& parent, ReviveMenu& screen) {
  const Vec2 size{900, 1100};
  GameObject& p =
      kit::Panel::Build(parent, "ReviveBg", Centred({}, size), "CONTINUE?", style::kDanger).panel->gameObject();
  screen._reviveBg = &p;

  // The countdown ring; the heart and the lives count sit inside it.
  GameObject& t = kit::Element(p, "TimerGroup", Centred({0, 230}, {420, 420}))->gameObject();
  kit::Icon::Build(t, "RingBack", sprites::kCircleOutlined, Centred({0, 0}, {420, 420}),
                   style::kTrackFill.WithAlpha(1));
  // The ring is a full disc 380 wide with a core 310 wide placed over it, so (380 - 310) / 2 = 35
  // units of it stay visible. The core has to be created after it to cover its middle.
  ui::Image* ring = kit::Icon::Build(t, "TimerRing", sprites::kCircle, Centred({0, 0}, {380, 380}), style::kPrimary);
  ring->type = ui::Image::Type::Filled;
  ring->fillMethod = ui::FillMethod::Radial360;
  ring->fillOrigin = 2;
  ring->fillClockwise = false;
  screen._timerImage = ring;
  kit::Icon::Build(t, "RingCore", sprites::kCircle, Centred({0, 0}, {310, 310}),
                   palette::Shade(style::kPanelFill, 1.15f).WithAlpha(1));
  ui::Image* heart = kit::Icon::Build(t, "HeartImage", sprites::kHeart, Centred({0, 76}, {120, 120}));
  screen._heartImage = heart->rectTransform();
  // A child of the heart and not of the timer group, so the number follows the heart when that
  // moves or scales.
  screen._livesCount = kit::Label::Build(heart->gameObject(), "LivesCount", "0", Centred({0, -6}, {120, 90}), kHeading);

  ui::Button* life =
      kit::PillButton::Build(p, "ReviveLifeButton", "USE LIFE", Centred({0, -80}, {560, 150}), style::kPrimary);
  screen._reviveWithLivesBtn = life;
  // The caption is handed over separately from the button, so the screen can reach the text
  // without searching the button's children.
  screen._buyLifeText = kit::PillButton::LabelOf(*life);
  screen._reviveWithAdBtn =
      kit::PillButton::BuildAd(p, "ReviveVideoButton", "REVIVE FREE", Centred({0, -250}, {560, 150}), style::kPremium);
  // PlainChoice returns this object name when no lives are left, so renaming the button means
  // changing it there too.
  screen._noThanksBtn =
      kit::PillButton::Build(p, "GiveUpButton", "NO THANKS", Centred({0, -420}, {380, 120}), style::kMuted);
}

// The new design after its one revive: how far the level got.
void BuildNoRevive(GameObject& parent, ReviveMenu& screen) {
  const Vec2 size{900, 900};
  GameObject& p =
      kit::Panel::Build(parent, "NonReviveBg", Centred({}, size), "GAME OVER", style::kDanger).panel->gameObject();
  screen._nonReviveBg = &p;
  kit::Label::Build(p, "ScoreCaption", "SCORE", Centred({0, 300}, {400, 60}), kCaption);
  screen._scoreText = kit::Label::Build(p, "ScoreText", "0", Centred({0, 230}, {600, 90}), kHeading);

  // The badges and the bar share one parent, so the whole strip can be moved or hidden as a unit.
  // The bar spans -220 to 220, between badges centred at -320 and 320.
  GameObject& s = kit::Element(p, "LevelStrip", Centred({0, 60}, {800, 140}))->gameObject();
  screen._currentLvText = LevelBadge(s, "CurrentLevelBadge", {-320, 0}, style::kPrimary);
  screen._nextLvText = LevelBadge(s, "NextLevelBadge", {320, 0}, style::kSecondary);
  screen._levelProgressImage = LevelProgress(s, {0, 0}, 440);

  // Shares the centre (0, 60) with the level strip above, so showing both at once would make them
  // overlap.
  ui::Text* boss = kit::Label::Build(p, "BossLevelHeading", "BOSS LEVEL", Centred({0, 60}, {700, 100}),
                                     {.size = style::kHeader, .color = style::kDanger});
  screen._bosslevelHeading = &boss->gameObject();
  screen._levelProgressText = kit::Label::Build(p, "LevelProgressText", "0% COMPLETED", Centred({0, -70}, {760, 80}));
  // The button PlainChoice names once reviveDone is set.
  screen._tapToContinue = kit::PillButton::Build(p, "TapToContinueButton", "TAP TO CONTINUE",
                                                 Centred({0, -280}, {560, 140}), style::kSecondary);
}

// The old design: revive for medals or an ad, a star bonus for an ad, no thanks.
void BuildOldRevive(GameObject& parent, ReviveMenu& host) {
  GameObject& root = kit::Element(parent, "OldReviveUi", Centred({0, 0}, {1080, 1920}))->gameObject();
  host._oldReviveUi = &root;
  // The component sits on a child of the revive screen, not on a root of its own. The OldRevive
  // factory finds it by type under "ReviveScreen".
  auto* old = root.AddComponent<ReviveMenuOld>();
  old->_type = MenuType::OldRevive;

  ui::RectTransform* row = nullptr;
  // The star icon becomes the target for flying stars, as on the level-complete screen, and the
  // strip's transform is kept as well.
  old->_starTarget = &Balances(root, old->_starsText, old->_medalsText, &row)->gameObject();
  old->_balancesRow = row;

  // Everything below the balances sits in one block a little below the centre; the
  // score and the level block move inside it as the bonus sequence expects.
  GameObject& o = kit::Element(root, "OldReviveContent", Centred({0, -120}, {1080, 1600}))->gameObject();
  kit::Panel::Build(o, "OldRevivePanel", Centred({0, 60}, {920, 1400}), "REVIVE?", style::kDanger);

  old->_scoreText = kit::Label::Build(o, "ScoreText", "0", Centred({0, 590}, {600, 100}), kHeading);
  ui::Image* cleared = kit::Panel::Inset(o, "LevelClearedBg", Centred({0, 394.67f}, {800, 250}));
  old->_levelClearedBg = cleared->rectTransform();
  GameObject& l = cleared->gameObject();
  old->_currentLevel = LevelBadge(l, "CurrentLevelBadge", {-300, 40}, style::kPrimary);
  old->_nextLevel = LevelBadge(l, "NextLevelBadge", {300, 40}, style::kSecondary);
  // Each boss image covers the same place as the badge on its side, so one of the pair has to be
  // hidden at a time.
  old->_bossImageL = BossBadge(l, "BossImageL", {-300, 40});
  old->_bossImageR = BossBadge(l, "BossImageR", {300, 40});
  old->_fillBarImage = LevelProgress(l, {0, 40}, 400);
  old->_levelCompleteText = kit::Label::Build(l, "LevelCompleteText", "0% COMPLETED", Centred({0, -70}, {700, 70}));

  // The star bonus: "+ star 250" after the ad's gift.
  GameObject& b = kit::Element(o, "BonusGroup", Centred({0, 60}, {800, 200}))->gameObject();
  // The group is on the parent of the button, so its alpha applies to the button, price and plus
  // sign together.
  old->_bonusCanvasGroup = b.AddComponent<ui::CanvasGroup>();
  ui::Button* bonus =
      kit::PillButton::BuildAd(b, "BonusStarsButton", "", Centred({0, 0}, {600, 150}), style::kSecondary);
  old->_bonusBtn = bonus;
  // The button is built with an empty caption, and the star icon and amount added here serve as
  // its face.
  kit::PriceSlot stars = kit::PillButton::AddPrice(*bonus, sprites::kStar, "250", palette::kStar);
  stars.amount->fontSize = static_cast<int>(style::kHeader);
  // Bonus stars start from the icon inside the button, and the amount beside it is kept as
  // _rewardCoinsText.
  old->_starStart = &stars.icon->gameObject();
  old->_rewardCoinsText = stars.amount;
  // Placed 70 units left of wherever AddPrice put the star icon, so the price slot must exist
  // before this label is built.
  kit::Label::Build(bonus->gameObject(), "Plus", "+",
                    {kit::kCentre, stars.icon->rectTransform()->anchoredPosition - Vec2{70, 0}, {60, 100}},
                    {.size = style::kHeader, .color = palette::kStar});

  // Revive choices.
  ui::Button* medals = kit::PillButton::Build(o, "ReviveMedalsButton", "REVIVE", Centred({0, -190}, {600, 160}),
                                              style::kPrimary, style::kHeader);
  // The medal button and its price text are stored separately. PlainChoice names this button when
  // the medal balance reaches ReviveMenuOld::MedalPrice().
  old->_reviveWithMedalBtn = medals;
  old->_medalsRequireText = kit::PillButton::AddPrice(*medals, sprites::kMedal, "-2", palette::kMedalGold).amount;
  old->_reviveBtn =
      kit::PillButton::BuildAd(o, "ReviveAdButton", "REVIVE FREE", Centred({0, -370}, {600, 150}), style::kPremium);
  old->_noThanksBtn =
      kit::PillButton::Build(o, "NoThanksButton", "NO THANKS", Centred({0, -540}, {380, 120}), style::kMuted);
}

}  // namespace

ReviveMenu* OutcomeScreens::BuildRevive(GameObject& canvasRoot) {
  RegisterTemplates(canvasRoot.world());
  GameObject& root = kit::Filling(canvasRoot, "ReviveScreen")->gameObject();
  auto* screen = root.AddComponent<ReviveMenu>();
  screen->_type = MenuType::Revive;
  // Created before the content, so the scrim lies behind the panels.
  kit::Scrim::Build(root);
  GameObject& c = kit::Element(root, "Content", Centred({0, 0}, {1080, 1920}))->gameObject();
  // The offer, the game-over panel and the old design are built under one content object and left
  // active. Only the root is hidden below, so this builder doesn't choose between them.
  BuildReviveOffer(c, *screen);
  BuildNoRevive(c, *screen);
  BuildOldRevive(c, *screen);
  kit::PopMotion::Add(root, c, *screen);
  // Hidden last, after the references are filled in, so the screen is complete when it is first
  // activated.
  root.SetActive(false);
  return screen;
}

}  // namespace game
