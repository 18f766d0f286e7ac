/*
 * Builds the shop and the battlegrounds screen in code, and registers the templates for the items
 * that repeat on them. The builders create the widgets, add the script components and hand each
 * script references to its widgets; what happens after that is up to the scripts. Creation order
 * matters, because later siblings draw over earlier ones. The lock and tick sprites have to be in
 * the atlas before a builder names them, so building a screen or registering the templates starts
 * with RegisterBadges. Click handlers hold a Ref and test it at the press, so a press after the
 * script is gone does nothing.
 */
#include "game/progression/ShopScreens.h"

#include <string>

#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "game/progression/BattleShopScript.h"
#include "game/progression/BuyTankSkinScript.h"
#include "game/progression/HorizontalScrollCustom.h"
#include "game/progression/ProgressionScreens.h"
#include "game/progression/ShopHorizontalScroll.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/ShopPrefabScript.h"
#include "game/progression/ShopTank.h"
#include "game/progression/StarShopItem.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankPanel.h"
#include "game/progression/TankSkinObject.h"
#include "game/progression/ThemeShopItem.h"
#include "game/progression/UpgradeSpecialTank.h"
#include "render/BasicSprites.h"
#include "render/Painter.h"
#include "render/Palette.h"
#include "render/Shape.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using ui::UIFactory;
namespace palette = render::palette;
namespace sprites = render::sprites;
namespace style = kit::style;

constexpr Vec2 kCentre = kit::kCentre;

// These names are the link between the templates and the scripts that spawn them: the garage is
// given the first two, the battlegrounds screen the last two.
constexpr const char* kTankItemTemplate = "ShopTankItem";
constexpr const char* kSkinTemplate = "ShopSkinButton";
constexpr const char* kThemeGridTemplate = "ThemeGrid";
constexpr const char* kThemeItemTemplate = "ThemeItem";
constexpr const char* kLockSprite = "lock";
constexpr const char* kTickSprite = "tick";
constexpr Vec2 kThemeCell{380, 420};
// Taken from the pager, so that the pages built here and the distance it slides start from the
// same width.
constexpr float kPageWidth = ShopHorizontalScroll::kMinPageWidth;
constexpr float kTopBar = 250;      // balances and the back button
constexpr float kTabsBottom = 400;  // the pages start below the tabs
// Full alpha whatever kPanel carries, so the screen below does not show through.
const engine::Color kBackdrop = palette::Shade(palette::kPanel, 0.55f).WithAlpha(1);

// The scrim that keeps taps off what lies below, the panel and its ribbon with the title.
GameObject& ModalPanel(GameObject& root, const std::string& title, Vec2 size, engine::Color color) {
  // Built before the panel so that it lies under it. Callers get the panel's object back, so what
  // they add is placed relative to the panel and not to the whole screen.
  kit::Scrim::Build(root);
  return kit::Panel::Build(root, "Panel", kit::Centred({0, -40}, size), title, color).panel->gameObject();
}

void RegisterBadges() {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  // The lock stands for both badges, since they are registered together. This makes repeated calls
  // harmless, but a sprite added below is also skipped whenever the lock is already there.
  if (atlas.Find(kLockSprite).valid()) return;
  atlas.Register(kLockSprite, 96, 96, [](render::Painter& p) {
    // The ring reaches from about y 16 to y 64, and the body drawn next covers it from y 40 down,
    // which leaves only the arch of the lock in sight.
    p.Stroke(render::Shape::Ellipse({48, 40}, {22, 24}), 10, palette::kInk);
    p.FillOutlined(render::Shape::RoundedRect({16, 40, 64, 48}, 10), palette::kMedalGold, p.Outline());
    p.Fill(render::Shape::Circle({48, 60}, 7), palette::kInk);
  });
  atlas.Register(kTickSprite, 96, 96, [](render::Painter& p) {
    p.FillOutlined(render::Shape::Circle({48, 48}, 42), style::kPrimary, p.Outline());
    p.Fill(render::Shape::Polygon({{26, 50}, {36, 40}, {44, 50}, {66, 26}, {76, 36}, {44, 68}}), palette::kWhite);
  });
}

// A button whose first child holds its label and its badge, as the garage expects.
ui::Button* LabelledButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                           engine::Color color) {
  // The pill's own label stays empty; the text goes into the label under Inner instead.
  ui::Button* b = kit::PillButton::Build(parent, name, "", {anchor, pos, size}, color);
  ui::RectTransform* inner = UIFactory::CreateElement(b->gameObject(), "Inner", size);
  inner->Stretch();
  // Inner is created after the pill has built its own parts, so it has to be moved to the front to
  // be the first child.
  inner->gameObject().SetSiblingIndex(0);
  // The label keeps a margin inside the button: a 420 x 150 button leaves it 360 x 120.
  kit::Label::Build(inner->gameObject(), "Label", "", {kCentre, {0, 0}, {size.x - 60, size.y - 30}},
                    {.size = style::kBody});
  kit::Icon::Build(inner->gameObject(), "Badge", kTickSprite, {{1, 1}, {10, 10}, {64, 64}});
  return b;
}

ui::Text* Balance(GameObject& parent, const std::string& name, const char* sprite, Vec2 pos) {
  // The position is measured from the top right corner, so a negative x moves the counter to the
  // left. Only the number is returned, as that is the part the screen scripts rewrite.
  return kit::Counter::Build(parent, name, sprite, {kit::kTopRight, pos, {style::kCounterWidth, style::kCounterHeight}})
      .number;
}

GameObject& Backdrop(GameObject& root) {
  ui::Image* bg = UIFactory::CreateImage(root, "Backdrop", render::Sprite{}, {100, 100}, kBackdrop);
  // Replaces the 100 x 100 size given at creation, so the image follows the size of the screen
  // root.
  bg->rectTransform()->Stretch();
  return bg->gameObject();
}

void RegisterTankItem(engine::World& world) {
  world.RegisterTemplate(kTankItemTemplate, [](GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    // The carousel row in BuildGarage works out its spacing and padding from this width of 260, so
    // a change here needs the matching change there.
    rect->sizeDelta = {260, 320};
    root.AddComponent<ui::CanvasGroup>();
    auto* plate = root.AddComponent<ShopTank>();
    // The glow is built before the picture to lie behind it, and at 360 against 250 wide it shows
    // around the edges.
    plate->_TankBg =
        &kit::Icon::Build(root, "Glow", sprites::kGlow, {kCentre, {0, 30}, {360, 360}}, palette::kStar)->gameObject();
    auto* item = root.AddComponent<TankItem>();
    item->_tankImage = kit::Icon::Build(root, "TankImage", sprites::kWhite, {kCentre, {0, 30}, {250, 250}});
    // The icon is placed as a square and then cut to 4:3. The other tank pictures here keep that
    // ratio too: 200 x 150 on a skin button, 320 x 240 in the skin popup and the special upgrade
    // panel.
    item->_tankImage->rectTransform()->sizeDelta = {250, 188};
    item->_tankName = kit::Label::Build(root, "TankName", "", {{0.5f, 0}, {0, -40}, {300, 70}}, {.size = style::kBody});
    // Both scripts share one label: TankItem holds its text and ShopTank the object that carries
    // it.
    plate->_tankName = &item->_tankName->gameObject();
    item->_lock = &kit::Icon::Build(root, "Lock", kLockSprite, {{1, 1}, {-10, -10}, {90, 90}})->gameObject();
  });
}

void RegisterSkinButton(engine::World& world) {
  world.RegisterTemplate(kSkinTemplate, [](GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->sizeDelta = {260, 260};
    auto* bg = root.AddComponent<ui::Image>();
    // The same sprite as _disSelected below, so a new button starts out looking unselected.
    bg->sprite = kit::Icon::Find(sprites::kPanelFlat);
    bg->type = ui::Image::Type::Sliced;
    bg->color = palette::Shade(palette::kPanel, 1.2f);
    auto* button = root.AddComponent<ui::Button>();
    auto* skin = root.AddComponent<TankSkinObject>();
    skin->_bg = bg;
    skin->_selected = kit::Icon::Find(sprites::kPanelRimmed);
    skin->_disSelected = kit::Icon::Find(sprites::kPanelFlat);
    // No listener is added here, unlike on the theme item below; the button is handed to
    // TankSkinObject instead.
    skin->_skinBtn = button;
    skin->_icon = kit::Icon::Build(root, "Icon", sprites::kWhite, {kCentre, {0, 30}, {200, 200}});
    skin->_icon->rectTransform()->sizeDelta = {200, 150};
    skin->_star =
        &kit::Icon::Build(root, "Star", sprites::kStar, {{0, 0}, {20, 16}, {56, 56}}, palette::kStar)->gameObject();
    skin->_cost = kit::Label::Build(root, "Cost", "", {{1, 0}, {-16, 16}, {180, 56}},
                                    {.size = style::kSmall, .align = ui::TextAnchor::MiddleRight});
    skin->_lockIcon = &kit::Icon::Build(root, "Lock", kLockSprite, {{1, 1}, {-8, -8}, {70, 70}})->gameObject();
  });
}

void RegisterThemeTemplates(engine::World& world) {
  world.RegisterTemplate(kThemeGridTemplate, [](GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->sizeDelta = {kPageWidth, 100};
    auto* grid = root.AddComponent<ui::GridLayoutGroup>();
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Two cells of 380 take 760 of the 1080 page width, which leaves 320 for the spacing and the
    // sides.
    grid->constraintCount = 2;
    grid->childAlignment = render::TextAnchor::UpperCenter;
    grid->padding.top = 40;
    grid->padding.bottom = 80;
    auto* fit = root.AddComponent<ui::ContentSizeFitter>();
    // The height of 100 set above is only a start: the fitter makes the grid as tall as its rows
    // need, which is what gives the scroll view its full length to scroll.
    fit->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    root.AddComponent<ShopPrefabScript>()->_contentParent = grid;
  });
  world.RegisterTemplate(kThemeItemTemplate, [](GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    // BuildBattleGrounds hands this same size to the screen as vec, so the card and the grid cell
    // agree. The parts below are placed for a card of this size.
    rect->sizeDelta = kThemeCell;
    auto* bg = root.AddComponent<ui::Image>();
    bg->sprite = kit::Icon::Find(sprites::kPanel);
    bg->type = ui::Image::Type::Sliced;
    auto* button = root.AddComponent<ui::Button>();
    auto* item = root.AddComponent<ThemeShopItem>();
    item->_buttonBg = bg;
    item->_themeImage = UIFactory::CreateImage(root, "Preview", render::Sprite{}, {330, 220});
    // Only a picture: the tap is left to the card, which carries the button.
    item->_themeImage->raycastTarget = false;
    kit::Place(item->_themeImage->rectTransform(), {{0.5f, 1}, {0, -24}, {330, 220}});
    item->_name = kit::Label::Build(root, "Name", "", {{0.5f, 1}, {0, -262}, {360, 64}}, {.size = style::kBody});
    ui::RectTransform* price = UIFactory::CreateElement(root, "PriceRow", {300, 70});
    kit::Place(price, {{0.5f, 0}, {0, 14}, {300, 70}});
    item->_starIcon =
        &kit::Icon::Build(price->gameObject(), "Star", sprites::kStar, {{0, 0.5f}, {30, 0}, {64, 64}}, palette::kStar)
             ->gameObject();
    item->_cost = kit::Label::Build(price->gameObject(), "Cost", "", {{1, 0.5f}, {-30, 0}, {200, 64}},
                                    {.size = style::kBody, .align = ui::TextAnchor::MiddleRight});
    // Starts as the lock. The item also gets both sprites below, so this one image can serve as
    // the lock and as the selected mark.
    item->_lockSelectedBg = kit::Icon::Build(root, "Badge", kLockSprite, {{1, 1}, {14, 14}, {96, 96}});
    item->_lockedIcon = kit::Icon::Find(kLockSprite);
    item->_selectedIcon = kit::Icon::Find(kTickSprite);
    engine::Ref<ThemeShopItem> ref(item);
    button->onClick.AddListener([ref] {
      if (ref) ref->OnClick();
    });
  });
}

// The special-upgrade panel over the garage (not under its content, which fades while
// the panel closes), opened by the garage's UPGRADE button: the tank with its picture,
// a box per level with its mark, heading, text and medal price, the buy button showing
// the next price, and back.
void BuildSpecialUpgrade(GameObject& page, TankPanel& garage) {
  ui::RectTransform* holder = UIFactory::CreateElement(page, "SpecialUpgradePanel");
  holder->Stretch();
  // The garage holds the group and the script below fills in the contents, so showing the panel
  // and describing the tank stay apart.
  garage._upgradeSpecialTank = holder->gameObject().AddComponent<ui::CanvasGroup>();
  auto* special = holder->gameObject().AddComponent<UpgradeSpecialTank>();
  GameObject& p = ModalPanel(holder->gameObject(), "SPECIAL POWER", {960, 1380}, style::kPremium);
  special->_name = kit::Label::Build(p, "SpecialTankName", "", {kit::kTop, {0, -110}, {860, 100}}, {.size = style::kTitle});
  kit::Icon::Build(p, "Glow", sprites::kGlow, {kit::kTop, {0, -180}, {360, 300}}, palette::kMedalGold);
  special->_tankImage = kit::Icon::Build(p, "SpecialTankImage", sprites::kWhite, {kit::kTop, {0, -210}, {320, 240}});
  // The script has a separate field for each level, so the loop collects the labels here and they
  // are copied over afterwards.
  ui::Text* texts[3] = {};
  ui::Text* headings[3] = {};
  ui::Text* costs[3] = {};
  // The arrays above hold three entries, so kLevels must not grow past 3 without making them
  // larger and adding the fields to match.
  for (int i = 0; i < UpgradeSpecialTank::kLevels; ++i) {
    const std::string n = std::to_string(i + 1);
    // Boxes 170 tall at steps of 190 leave a gap of 20: levels 1, 2 and 3 are placed at -480, -670
    // and -860.
    GameObject& box =
        kit::Panel::Inset(p, "Level" + n, {kit::kTop, {0, -480 - 190.0f * static_cast<float>(i)}, {880, 170}})
            ->gameObject();
    UpgradeSpecialTank::LevelMark& mark = special->_upgradeLevels[static_cast<size_t>(i)];
    mark.empty = &kit::Icon::Build(box, "Mark" + n, sprites::kCircleOutlined, {kit::kLeft, {24, 0}, {110, 110}},
                                   palette::Shade(palette::kPanel, 1.6f))
                      ->gameObject();
    // Same place and size as the empty mark and built after it, so a shown tick covers the circle.
    mark.tick = &kit::Icon::Build(box, "Tick" + n, kTickSprite, {kit::kLeft, {24, 0}, {110, 110}})->gameObject();
    headings[i] = kit::Label::Build(box, "Heading" + n, "LEVEL " + n, {kit::kTopLeft, {160, -14}, {440, 64}},
                                    {.size = style::kBody, .color = palette::kMedalGold, .align = ui::TextAnchor::MiddleLeft});
    texts[i] = kit::Label::Build(box, "Text" + n, "", {kit::kBottomLeft, {160, 18}, {690, 64}},
                                 {.size = style::kSmall, .align = ui::TextAnchor::MiddleLeft});
    // Tank texts come from the table: a long one shrinks to its box.
    texts[i]->resizeTextForBestFit = true;
    // The text may shrink to 60% of the small size and no further.
    texts[i]->resizeTextMinSize = static_cast<int>(style::kSmall * 0.6f);
    texts[i]->resizeTextMaxSize = static_cast<int>(style::kSmall);
    kit::Icon::Build(box, "Medal", sprites::kMedal, {kit::kTopRight, {-150, -12}, {64, 64}});
    costs[i] = kit::Label::Build(box, "Cost" + n, "", {kit::kTopRight, {-24, -12}, {120, 64}},
                                 {.size = style::kBody, .align = ui::TextAnchor::MiddleRight});
  }
  // Entry 0 belongs to level 1, so the index is always one less than the number in the field's
  // name.
  special->_upgrade_1 = texts[0];
  special->_upgrade_2 = texts[1];
  special->_upgrade_3 = texts[2];
  special->_upgrade_heading_1 = headings[0];
  special->_upgrade_heading_2 = headings[1];
  special->_upgrade_heading_3 = headings[2];
  special->_cost1 = costs[0];
  special->_cost2 = costs[1];
  special->_cost3 = costs[2];

  // The buy button with its label across it and, over its top edge, the three
  // decorations hidden once it is maxed out: the medal, the tag with the next price and
  // a spark.
  ui::Button* buy =
      kit::PillButton::Build(p, "SpecialUpgradeButton", "UPGRADE", {kit::kBottom, {150, 60}, {540, 150}}, style::kPrimary);
  special->_upgradeButton = buy;
  // The script needs the label as well as the button, since the text on it can change.
  special->_buttonLabel = kit::PillButton::LabelOf(*buy);
  GameObject& b = buy->gameObject();
  ui::Image* tag = kit::Panel::Inset(b, "PriceTag", {kit::kTop, {20, 50}, {230, 80}}, palette::kInk.WithAlpha(0.85f));
  special->_buttonPrice = kit::Label::Build(tag->gameObject(), "PriceText", "", kit::Centred({24, 0}, {150, 70}),
                                            {.size = style::kBody, .color = palette::kMedalGold});
  special->_buttonDecorations[0] =
      &kit::Icon::Build(b, "PriceMedal", sprites::kMedal, {kit::kTop, {-80, 60}, {90, 90}})->gameObject();
  // The price text is a child of the tag, so hiding the tag hides the price with it.
  special->_buttonDecorations[1] = &tag->gameObject();
  special->_buttonDecorations[2] =
      &kit::Icon::Build(b, "Spark", sprites::kStar, {kit::kTopRight, {10, 40}, {60, 60}}, palette::kStar)->gameObject();
  // The two buttons share the 960 wide panel: BACK covers x -440 to -160 and UPGRADE -120 to 420,
  // measured from the middle, which leaves 40 between them.
  ui::Button* back = kit::PillButton::Build(p, "SpecialUpgradeBackButton", "BACK", {kit::kBottom, {-300, 60}, {280, 150}},
                                            style::kSecondary);
  engine::Ref<TankPanel> ref(&garage);
  // The press goes to the garage and not to the panel's own script, because the garage holds both
  // groups, this panel and the content under it.
  back->onClick.AddListener([ref] {
    if (ref) ref->UpgradeBackBtnOnPressed();
  });
  // Hidden only after everything is built and wired; the garage shows it when it is wanted.
  holder->gameObject().SetActive(false);
}

// The TANKS page: the carousel, the centred tank's name and buttons, its skins and the
// skin purchase popup.
TankPanel* BuildGarage(GameObject& page, GameObject& shopRoot) {
  auto* garage = page.AddComponent<TankPanel>();
  // Only the names are stored, so RegisterTemplates has to run before the garage spawns its items.
  garage->_tankItemPrefab = kTankItemTemplate;
  garage->_tankSkinPrefab = kSkinTemplate;
  garage->_comingSoonSprite = kit::Icon::Find(sprites::kTankBody);
  ui::RectTransform* holder = UIFactory::CreateElement(page, "Content");
  holder->Stretch();
  garage->_contentHolder = holder->gameObject().AddComponent<ui::CanvasGroup>();
  GameObject& content = holder->gameObject();

  ui::Image* strip =
      UIFactory::CreateImage(content, "TankCarousel", render::Sprite{}, {kPageWidth, 480}, {0, 0, 0, 0.18f});
  kit::Place(strip->rectTransform(), {{0.5f, 1}, {0, -10}, {kPageWidth, 480}});
  strip->gameObject().SetTag("HorizontalScroll");
  auto* carousel = strip->gameObject().AddComponent<HorizontalScrollCustom>();
  // Tank k sits 210 + 280 k from the row's left edge, so the row at -280 i - 210
  // centres tank i.
  ui::RectTransform* row = UIFactory::CreateElement(strip->gameObject(), "TankRow", {10, 10});
  kit::Place(row, {{0.5f, 0}, carousel->_contentParentPos, {2400, 320}});
  // Set after Place, so that the row's x position means its left edge. For tank 2 the row goes to
  // -770 from the strip's middle, and 210 + 560 brings that tank back to 0.
  row->pivot = {0, 0.5f};
  auto* rowLayout = row->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  // 260 is the width of a tank item, so the spacing is what remains of a step: 20 for a step of
  // 280.
  rowLayout->spacing = carousel->moveStep - 260;
  // 130 is half an item, which turns the centre of the first tank into its left edge. With 210 the
  // padding is 80: tank 0 covers 80 to 340 around 210, and tank 1 covers 360 to 620 around 490.
  rowLayout->padding.left = HorizontalScrollCustom::kFirstItemX - 130;
  rowLayout->childAlignment = render::TextAnchor::MiddleLeft;
  // The carousel and the garage share this row: one gets the transform to move, the other the
  // object as a parent for the tanks.
  carousel->_ContentParent = row;
  garage->_specialTankParent = &row->gameObject();

  garage->_Tankname =
      kit::Label::Build(content, "TankTitle", "", {{0.5f, 1}, {0, -540}, {900, 110}}, {.size = style::kTitle});
  // "COMING\nSOON" takes two lines in the same room.
  garage->_Tankname->resizeTextForBestFit = true;
  garage->_Tankname->resizeTextMinSize = static_cast<int>(style::kBody);
  garage->_Tankname->resizeTextMaxSize = static_cast<int>(style::kTitle);
  garage->_unlockAtLevel =
      kit::Label::Build(content, "UnlockAtLevel", "", {{0.5f, 1}, {0, -650}, {900, 70}}, {.size = style::kBody});
  // Takes the same room as the pair of buttons below, so the two are not meant to be shown
  // together.
  garage->_buyBtn = kit::PillButton::Build(content, "UnlockTankButton", "UNLOCK", {{0.5f, 1}, {0, -740}, {520, 150}},
                                           style::kPremium);
  // Equip and upgrade side by side, or the upgrade button alone in the middle.
  ui::RectTransform* pair = kit::Element(content, "TankButtons", {{0.5f, 1}, {0, -700}, {980, 170}});
  auto* pairLayout = pair->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  // Two buttons of 420 and this gap take 900 of the 980.
  pairLayout->spacing = 60;
  pairLayout->childAlignment = render::TextAnchor::MiddleCenter;
  // The position is left at zero because the layout group sets it.
  garage->_equipBtn = LabelledButton(pair->gameObject(), "EquipButton", kCentre, {}, {420, 150}, style::kPrimary);
  garage->_upgradeBtn =
      LabelledButton(pair->gameObject(), "UpgradeTankButton", kCentre, {}, {420, 150}, style::kSecondary);

  ui::Image* area = UIFactory::CreateImage(content, "SkinArea", kit::Icon::Find(sprites::kPanelFlat), {980, 470},
                                           palette::Shade(palette::kPanel, 0.8f));
  area->type = ui::Image::Type::Sliced;
  // The plate is only a background and must not take taps or drags.
  area->raycastTarget = false;
  kit::Place(area->rectTransform(), {{0.5f, 1}, {0, -900}, {980, 470}});
  kit::Label::Build(area->gameObject(), "SkinsTitle", "SKINS", {{0.5f, 1}, {0, -20}, {600, 80}},
                    {.size = style::kHeader});
  ui::RectTransform* skins = UIFactory::CreateElement(area->gameObject(), "SkinList", {900, 280});
  kit::Place(skins, {{0.5f, 0}, {0, 50}, {900, 280}});
  auto* layout = skins->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  // Three skins of 260 with two gaps take 860 of the 900; a fourth at full width would run over
  // the sides.
  layout->spacing = 40;
  layout->childAlignment = render::TextAnchor::MiddleCenter;
  garage->_tankSkinParent = &skins->gameObject();

  // The purchase popup covers the whole shop.
  ui::RectTransform* popupRoot = UIFactory::CreateElement(shopRoot, "SkinPopup");
  // Its parent is the shop root and not the page. Under the page it would be clipped by the mask
  // around the pages and slide away with them.
  popupRoot->Stretch();
  auto* popup = popupRoot->gameObject().AddComponent<BuyTankSkinScript>();
  popup->_group = popupRoot->gameObject().AddComponent<ui::CanvasGroup>();
  GameObject& panel = ModalPanel(popupRoot->gameObject(), "NEW SKIN", {800, 760}, style::kPremium);
  popup->_icon = kit::Icon::Build(panel, "SkinIcon", sprites::kWhite, {{0.5f, 1}, {0, -150}, {320, 320}});
  popup->_icon->rectTransform()->sizeDelta = {320, 240};
  popup->_lockIcon = &kit::Icon::Build(panel, "Lock", kLockSprite, {{0.5f, 1}, {190, -130}, {90, 90}})->gameObject();
  ui::Button* buy =
      kit::PillButton::Build(panel, "BuySkinButton", "", {{0.5f, 0}, {0, 70}, {460, 150}}, style::kPrimary);
  // The pill has no label of its own here; the star and the BUY text are added as its children
  // instead.
  popup->_skinBtn = buy;
  popup->_star =
      &kit::Icon::Build(buy->gameObject(), "Star", sprites::kStar, {{0, 0.5f}, {40, 0}, {80, 80}}, palette::kStar)
           ->gameObject();
  popup->_cost = kit::Label::Build(panel, "SkinCost", "", {{0.5f, 0}, {0, 250}, {500, 100}}, {.size = style::kHeader});
  kit::Label::Build(buy->gameObject(), "BuyLabel", "BUY", {{1, 0.5f}, {-60, 0}, {240, 90}}, {.size = style::kHeader});
  // Placed up and to the right of the panel's top right corner, clear of the contents.
  popup->_closeBtn =
      kit::PillButton::Build(panel, "CloseSkinPopupButton", "X", {{1, 1}, {50, 120}, {120, 120}}, style::kDanger);
  // BackKey takes an active popup as an open one, so it has to start inactive.
  popupRoot->gameObject().SetActive(false);
  garage->_buyTankSkinPanel = popup;
  garage->tankSkinObject = &popupRoot->gameObject();

  // Comes last so that the special upgrade panel draws over the garage content.
  BuildSpecialUpgrade(page, *garage);
  return garage;
}

void BuildStarPage(GameObject& page, ShopMenuScript& shop) {
  kit::Label::Build(page, "StarsTitle", "FREE STARS", {{0.5f, 1}, {0, -40}, {900, 110}}, {.size = style::kTitle});
  kit::Label::Build(page, "StarsNote", "Watch ads, collect stars.", {{0.5f, 1}, {0, -150}, {900, 70}},
                    {.size = style::kBody});
  for (size_t i = 0; i < StarOffers().size(); ++i) {
    const StarData& offer = StarOffers()[i];
    // Cards 320 tall at steps of 360 leave a gap of 40: offers 0, 1 and 2 are placed at -260, -620
    // and -980. The page has no scroll view, so the number of offers is limited by its height.
    const float y = -260 - 360 * static_cast<float>(i);
    ui::Image* card =
        UIFactory::CreateImage(page, "StarOffer" + std::to_string(i), kit::Icon::Find(sprites::kPanel), {940, 320});
    card->type = ui::Image::Type::Sliced;
    // The card itself takes no taps; the watch button on it does.
    card->raycastTarget = false;
    kit::Place(card->rectTransform(), {{0.5f, 1}, {0, y}, {940, 320}});
    GameObject& c = card->gameObject();
    auto* item = c.AddComponent<StarShopItem>();
    kit::Icon::Build(c, "Glow", sprites::kGlow, {{0, 0.5f}, {20, 0}, {260, 260}}, palette::kStar);
    kit::Icon::Build(c, "Star", sprites::kStar, {{0, 0.5f}, {50, 0}, {200, 200}}, palette::kStar);
    kit::Label::Build(c, "Name", offer.name, {{0, 1}, {280, -40}, {400, 70}},
                      {.size = style::kBody, .align = ui::TextAnchor::MiddleLeft});
    item->rewardTxt = kit::Label::Build(c, "Reward", "", {{0, 0.5f}, {280, -20}, {300, 110}},
                                        {.size = style::kTitle, .align = ui::TextAnchor::MiddleLeft});
    ui::Button* watch = kit::PillButton::Build(c, "StarOffer" + std::to_string(i) + "Button", "",
                                               {{1, 0.5f}, {-40, 0}, {300, 150}}, style::kPremium);
    kit::Icon::Build(watch->gameObject(), "AdIcon", sprites::kGift, {{0, 0.5f}, {26, 0}, {80, 80}});
    item->watchAdTxt = kit::Label::Build(watch->gameObject(), "AdsLeft", "", {{1, 0.5f}, {-30, 0}, {170, 90}},
                                         {.size = style::kHeader, .align = ui::TextAnchor::MiddleRight});
    // Called after both texts are assigned, so that the item can fill them. The index is the
    // offer's place in StarOffers.
    item->SetUpItem(static_cast<int32_t>(i), offer);
    engine::Ref<StarShopItem> ref(item);
    watch->onClick.AddListener([ref] {
      if (ref) ref->OnClick();
    });
    // One entry goes into each list per offer, in the same order, so an item's index fits both.
    // The shop script walks the item list to refresh the ad counts.
    shop._starData.push_back(offer);
    shop._starItemList.emplace_back(item);
  }
}

// The device back key: the skin popup first, then the garage's own back on the TANKS
// page, else the shop's back button.
void BackKey(ShopMenuScript& shop) {
  TankPanel* garage = shop.tankPanel.get();
  // A missing garage or popup gives null here, and the key then falls through to the shop's own
  // back button.
  BuyTankSkinScript* popup = garage ? garage->_buyTankSkinPanel.get() : nullptr;
  if (popup && popup->gameObject().activeSelf()) {
    popup->ClosePressed();
    return;
  }
  ShopHorizontalScroll* pager = shop._shopScroll.get();
  // While the upgrade panel is open the press goes on to the shop's BackBtnPressed, which decides
  // by openByHome whether the shop closes too.
  if (garage && !garage->upgradePanelOpen && pager && pager->CurrentPage() == 0) {
    garage->BackBtnPressed();
    return;
  }
  shop.BackBtnPressed();
}

ui::Button* TopBack(GameObject& root, const std::string& name, engine::Color color) {
  // The shop builds two of these in the same place, and its OnEnable shows one of them by the sign
  // of OpeningIndex.
  return kit::PillButton::Build(root, name, "<", {{0, 1}, {40, -90}, {140, 130}}, color);
}

}  // namespace

ShopMenuScript* ShopScreens::BuildShop(GameObject& canvasRoot) {
  RegisterBadges();
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::Shop);
  auto* shop = root.AddComponent<ShopMenuScript>();
  shop->_type = MenuType::Shop;
  // First among the children, so that the rest of the screen draws over it.
  Backdrop(root);
  shop->backBtn = TopBack(root, "ShopBackButton", style::kSecondary);
  shop->noAdBackBtn = TopBack(root, "ShopNoAdBackButton", style::kDanger);
  shop->StarsTxt = Balance(root, "ShopStars", sprites::kStar, {-330, -100});
  shop->MedalTxt = Balance(root, "ShopMedals", sprites::kMedal, {-40, -100});

  ui::RectTransform* view = UIFactory::CreateElement(root, "PageView");
  // The top is pulled in by 400, which keeps the balances and the tabs outside the area the pages
  // move in.
  view->Stretch({0, 0}, {0, kTabsBottom});
  // The pages lie side by side, so without the mask the neighbours would show past the view, above
  // all during a slide.
  view->gameObject().AddComponent<ui::RectMask2D>();
  ui::RectTransform* pager = UIFactory::CreateElement(view->gameObject(), "Pages", {kPageWidth * 3, 100});
  pager->SetAnchors({0, 0}, {0, 1});
  pager->pivot = {0, 0.5f};
  // The anchors span the full height, so y is added to the parent's height: 0 means exactly as
  // tall, while the 100 from creation would stick out. The width is 3 x 1080 = 3240.
  pager->sizeDelta = {kPageWidth * 3, 0};
  // The pager script sits on the screen root, next to the shop script, and is handed the row it
  // has to slide.
  auto* scroll = root.AddComponent<ShopHorizontalScroll>();
  scroll->_rectTransform = pager;
  scroll->_selectedSprite = kit::Icon::Find(sprites::kPill);
  scroll->_unSelectedSprite = kit::Icon::Find(sprites::kPillPressed);
  shop->_shopScroll = scroll;
  const char* names[] = {"TanksPage", "UpgradePage", "StarPage"};
  GameObject* pages[3] = {};
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform* page = UIFactory::CreateElement(pager->gameObject(), names[i], {kPageWidth, 100});
    page->SetAnchors({0, 0}, {0, 1});
    page->pivot = {0, 0.5f};
    // Pages start at 0, 1080 and 2160. The pager's PageX mirrors this: with a width of 1080 and no
    // offset, page 2 moves the row to -2160, which brings that page to the left edge of the view.
    page->anchoredPosition = {kPageWidth * static_cast<float>(i), 0};
    page->sizeDelta = {kPageWidth, 0};
    pages[i] = &page->gameObject();
  }
  // The root is passed along as the parent for the skin popup.
  shop->tankPanel = BuildGarage(*pages[0], root);
  kit::Label::Build(*pages[1], "UpgradeTitle", "UPGRADES", {{0.5f, 1}, {0, -40}, {900, 110}}, {.size = style::kTitle});
  ProgressionScreens::BuildUpgradeRows(*pages[1], -180, MenuType::Shop, nullptr);
  BuildStarPage(*pages[2], *shop);

  const char* tabs[] = {"TanksTab", "UpgradeTab", "ShopTab"};
  const char* labels[] = {"TANKS", "UPGRADE", "SHOP"};
  for (int i = 0; i < 3; ++i) {
    ui::Button* tab = kit::PillButton::Build(
        root, tabs[i], labels[i], {{0.5f, 1}, {-340.0f + 340.0f * static_cast<float>(i), -kTopBar - 60}, {320, 120}},
        style::kSecondary);
    engine::Ref<ShopHorizontalScroll> ref(scroll);
    // The index is captured by value, since the loop variable is gone by the time of a tap.
    tab->onClick.AddListener([ref, i] {
      if (ref) ref->SwitchToIndex(i);
    });
    // Added in page order, so that tab i stands for page i.
    scroll->_optionBtns.emplace_back(tab);
  }
  // The skin popup draws over the pages and tabs.
  if (shop->tankPanel && shop->tankPanel->tankSkinObject) shop->tankPanel->tankSkinObject->SetAsLastSibling();
  engine::Ref<ShopMenuScript> ref(shop);
  // The back key gets its own path, because it also has to deal with the skin popup and the
  // garage, which the back button on screen does not look at in the same way.
  shop->backAction = [ref] {
    if (ref) BackKey(*ref);
  };
  return shop;
}

BattleShopScript* ShopScreens::BuildBattleGrounds(GameObject& canvasRoot) {
  RegisterBadges();
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::BattleGrounds);
  auto* screen = root.AddComponent<BattleShopScript>();
  screen->_type = MenuType::BattleGrounds;
  // As in the garage, only template names are stored, so they must be registered before the screen
  // spawns its grid.
  screen->_shopScrollPrefab = kThemeGridTemplate;
  screen->_themeShopItem = kThemeItemTemplate;
  screen->vec = kThemeCell;
  Backdrop(root);
  screen->backBtn = TopBack(root, "BattleBackButton", style::kSecondary);
  screen->StarsTxt = Balance(root, "BattleStars", sprites::kStar, {-40, -100});
  kit::Label::Build(root, "BattleTitle", "BATTLEGROUNDS", {{0.5f, 1}, {0, -260}, {1000, 120}}, {.size = style::kTitle});
  ui::ScrollRect* scroll = UIFactory::CreateScrollView(root, "ThemeScroll", {kPageWidth, 1500}, true, 0);
  auto* rect = scroll->gameObject().GetComponent<ui::RectTransform>();
  // Replaces the 1500 height from creation: the view fills the screen except for the top 400,
  // where the title and balance are.
  rect->Stretch({0, 0}, {0, kTabsBottom});
  // What the screen adds must go under the scrolling content and not under the scroll view, or it
  // would stay in place.
  screen->shopContent = &scroll->content->gameObject();
  engine::Ref<BattleShopScript> ref(screen);
  screen->backAction = [ref] {
    if (ref) ref->BackBtnPressed();
  };
  // Built hidden: its opening (which reads the shop document) runs when it is opened.
  root.SetActive(false);
  return screen;
}

void ShopScreens::RegisterTemplates(engine::World& world) {
  // Runs before the check below because the atlas and the world are separate: one may be filled
  // while the other is still empty.
  RegisterBadges();
  // The first template stands for all four, since they are registered together. A new world has
  // none and gets the full set.
  if (world.HasTemplate(kTankItemTemplate)) return;
  RegisterTankItem(world);
  RegisterSkinButton(world);
  RegisterThemeTemplates(world);
}

void ShopScreens::RegisterFactories() {
  // Only stores the builders; no screen is created until the factory is called with a root.
  MenuScreens::SetFactory(MenuType::Shop, [](GameObject& root) { return BuildShop(root); });
  MenuScreens::SetFactory(MenuType::BattleGrounds, [](GameObject& root) { return BuildBattleGrounds(root); });
}

}  // namespace game
