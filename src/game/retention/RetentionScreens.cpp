/*
 * Builds the daily reward, daily task and free gift screens and wires their widgets into the menu
 * components. RegisterFactories hands the builders to MenuScreens; a builder makes the screen
 * root, adds the menu component, builds the widgets and stores them in its fields. Local helpers
 * hold shared pieces such as claimed veils and reward popups. Button names are a second link:
 * OfferToTake returns them as strings, so a renamed button must be changed in both places. Two
 * builders also put a button on the home screen, which has to exist under canvasRoot by then.
 */
#include "game/retention/RetentionScreens.h"

#include <iterator>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/Timer.h"
#include "game/menus/MenuType.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/LabelPill.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/PopMotion.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "game/progression/TankSkinData.h"
#include "game/retention/DailyRewardItem.h"
#include "game/retention/DailyRewardMenu.h"
#include "game/retention/DailyRewardPopUp.h"
#include "game/retention/DailyTaskManager.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/retention/FreeGift.h"
#include "game/retention/FreeGiftAnim.h"
#include "game/retention/FreeGiftPopup.h"
#include "game/retention/ScaleAnimationDailyReward.h"
#include "game/retention/TaskItem.h"
#include "render/BasicSprites.h"
#include "render/Painter.h"
#include "render/Palette.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"
#include "ui/VerticalLayoutGroup.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace palette = render::palette;
namespace sprites = render::sprites;
namespace style = kit::style;

// Also decides the layout: days below this number go into the grid, and the day equal to it gets
// the wide card at the bottom.
constexpr int kCalendarDays = 7;
constexpr Vec2 kCardSize{270, 330};
constexpr const char* kTickSprite = "tick";
constexpr Vec2 kTaskCardSize{900, 190};
// Both names are drawn into the atlas by RegisterGiftBox, which has to run before an icon is built
// with them.
constexpr const char* kGiftBoxSprite = "gift_box";
constexpr const char* kGiftLidSprite = "gift_lid";
const engine::Color kClaimedVeil = palette::Shade(palette::kPanel, 0.5f).WithAlpha(0.93f);

// A box on a panel that takes the tap itself: a reward card.
ui::Button* Card(GameObject& parent, std::string name, const kit::Spot& spot) {
  ui::Image* box = kit::Panel::Inset(parent, std::move(name), spot);
  // The tap lands on this image, so it must accept raycasts for the Button on the same object to
  // get the press.
  box->raycastTarget = true;
  auto* button = box->gameObject().AddComponent<ui::Button>();
  button->targetGraphic = box;
  return button;
}

// A long reward text shrinks to its box instead of running off the card.
void FitToBox(ui::Text& text) {
  // Both limits come from the font size the label has now, so call this after the label is built
  // with its final size. A size of 40 may shrink to 24.
  text.horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = static_cast<int>(text.fontSize);
  text.resizeTextMinSize = static_cast<int>(text.fontSize * 0.6f);
}

// The veil over a claimed card: dimmed, with the tick when the atlas has one.
ui::Image* ClaimedVeil(GameObject& card, Vec2 size) {
  ui::Image* veil = kit::Panel::Inset(card, "Claimed", kit::Centred({}, size), kClaimedVeil);
  // Without the sprite the veil still works: the CLAIMED text alone then marks the card.
  if (kit::Icon::Find(kTickSprite).valid())
    kit::Icon::Build(veil->gameObject(), "Tick", kTickSprite, kit::Centred({0, 30}, {130, 130}));
  kit::Label::Build(veil->gameObject(), "ClaimedText", "CLAIMED", {kit::kBottom, {0, 24}, {size.x - 20, 56}},
                    {.size = style::kSmall});
  // Built hidden, so a new card shows as unclaimed until its veil is switched on.
  veil->gameObject().SetActive(false);
  return veil;
}

DailyRewardItem* DayCard(GameObject& panel, int day, const kit::Spot& spot) {
  // The name is what OfferToTake returns for a claimable day, such as DailyRewardDay3Button for
  // day 3, so the two must stay in step.
  ui::Button* button = Card(panel, "DailyRewardDay" + std::to_string(day) + "Button", spot);
  GameObject& o = button->gameObject();
  auto* card = o.AddComponent<DailyRewardItem>();
  card->claim = button;
  // The glow is added ahead of the reward icon and the texts and is hidden at once; the card
  // reaches it through glint.
  ui::Image* glow = kit::Icon::Build(o, "Glint", sprites::kGlow, kit::Centred({0, 10}, {300, 300}), palette::kStar);
  glow->gameObject().SetActive(false);
  card->glint = &glow->gameObject();
  card->textDay = kit::Label::Build(o, "Day", "DAY " + std::to_string(day), {kit::kTop, {0, -18}, {spot.size.x - 20, 56}},
                                    {.size = style::kSmall, .color = palette::kStar});
  card->centreRewardIcon = kit::Icon::Build(o, "RewardIcon", sprites::kStar, kit::Centred({0, 10}, {140, 140}));
  card->textReward = kit::Label::Build(o, "RewardText", "", {kit::kBottom, {0, 24}, {spot.size.x - 24, 60}},
                                       {.size = style::kSmall});
  FitToBox(*card->textReward);
  // The veil is added after the picture and the labels because it has to cover them, and it takes
  // the card's own size, so the wide seventh card is covered as well.
  card->ClaimedOverlay = ClaimedVeil(o, spot.size);
  // Two animations share the card's object and differ in their scale. Both are switched off here,
  // so a fresh card does not move until one of them is enabled.
  card->scaleAnim1 = o.AddComponent<ScaleAnimationDailyReward>();
  card->scaleAnim2 = o.AddComponent<ScaleAnimationDailyReward>();
  card->scaleAnim2->scale = 1.6f;
  card->scaleAnim1->SetEnabled(false);
  card->scaleAnim2->SetEnabled(false);
  return card;
}

// The popup that shows what a claim gave: a black veil (hidden until a claim), its first
// child "Content" holding the panel with the reward's picture (inside "Picture"), its
// name, its amount and the close button.
struct RewardPopupParts {
  ui::Image* veil = nullptr;
  ui::Image* picture = nullptr;
  ui::Text* name = nullptr;
  ui::Text* amount = nullptr;
  ui::Button* close = nullptr;
};

// Shared by the daily reward and the daily task screens, which differ in the name and label of the
// close button. The caller gets the parts to store in its own fields and has to connect the close
// button, as no listener is added here.
RewardPopupParts RewardPopup(GameObject& root, const char* name, std::string closeName, std::string closeLabel) {
  RewardPopupParts p;
  p.veil = kit::Scrim::Build(root, name);
  p.veil->color = engine::Color{0, 0, 0, 1};
  GameObject& content = kit::Element(p.veil->gameObject(), "Content", kit::Centred({}, {800, 760}))->gameObject();
  GameObject& panel =
      kit::Panel::Build(content, "Panel", kit::Centred({}, {800, 760}), "REWARD!", style::kPremium).panel->gameObject();
  kit::Icon::Build(panel, "Glow", sprites::kGlow, kit::Centred({0, 110}, {420, 420}), palette::kStar);
  GameObject& picture = kit::Element(panel, "Picture", kit::Centred({0, 110}, {240, 240}))->gameObject();
  p.picture = kit::Icon::Build(picture, "RewardIcon", sprites::kStar, kit::Centred({}, {240, 240}));
  p.name = kit::Label::Build(panel, "RewardName", "", kit::Centred({0, -70}, {700, 80}), {.size = style::kHeader});
  p.amount = kit::Label::Build(panel, "RewardAmount", "", kit::Centred({0, -160}, {700, 80}),
                               {.size = style::kHeader, .color = palette::kStar});
  p.close = kit::PillButton::Build(panel, std::move(closeName), std::move(closeLabel),
                                   {kit::kBottom, {0, 50}, style::kPillSize}, style::kPrimary);
  // Hidden as the last step, once the parts are in place; hiding the veil hides the whole popup,
  // since the content hangs below it.
  p.veil->gameObject().SetActive(false);
  return p;
}

// Splits one popup between two owners: the logic gets the parts it fills in, while the menu gets
// the veil's rectangle. OfferToTake later reads _claimedRewardParent to see whether the popup is
// open, so that field must be the object that is switched on and off.
void ClaimPopup(GameObject& root, DailyRewardPopUp& logic, DailyRewardMenu& menu) {
  const RewardPopupParts p = RewardPopup(root, "ClaimPopup", "DailyRewardClaimCloseButton", "COLLECT");
  logic._claimedReward = p.picture;
  logic._claimedRewardText = p.name;
  logic._rewardAmountText = p.amount;
  logic._closeClaimPopup = p.close;
  logic._claimedRewardParent = p.veil;
  menu.daiyRewardPopup = p.veil->rectTransform();
}

// The gift box of the free gift popup, in two pieces: the body and the lid that flies off.
void RegisterGiftBox() {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  // The atlas is shared and keeps its sprites, so a second build of the popup stops here. Testing
  // the box alone is enough, because the box and the lid are registered together.
  if (atlas.Find(kGiftBoxSprite).valid()) return;
  const engine::Color body = style::kPremium, ribbon = palette::kMedalGold;
  // The painters capture the colours by value, so they do not depend on this function's locals.
  // The ribbon runs from x 80 to 112, which centres it on the 192 wide sprite.
  atlas.Register(kGiftBoxSprite, 192, 160, [=](render::Painter& p) {
    p.FillOutlined(render::Shape::RoundedRect({12, 8, 168, 144}, 14), body, p.Outline());
    p.FillOutlined(render::Shape::RoundedRect({80, 8, 32, 144}, 4), ribbon, p.Outline(0.6f));
  });
  atlas.Register(kGiftLidSprite, 224, 112, [=](render::Painter& p) {
    // The two loops of the bow are painted before the lid: they span y 8 to 52 and the lid starts
    // at 46, so it covers their last 6 units and the bow looks tied to it.
    p.FillOutlined(render::Shape::Ellipse({84, 30}, {30, 22}), ribbon, p.Outline(0.6f));
    p.FillOutlined(render::Shape::Ellipse({140, 30}, {30, 22}), ribbon, p.Outline(0.6f));
    p.FillOutlined(render::Shape::RoundedRect({6, 46, 212, 60}, 14), palette::Shade(body, 0.85f), p.Outline());
    p.FillOutlined(render::Shape::RoundedRect({94, 46, 36, 60}, 4), ribbon, p.Outline(0.6f));
  });
}

// One task card: title and progress on the left, the reward and the button on the right.
void BuildTaskCard(GameObject& root) {
  // The root carries the TaskItem and the outer size, while the visible parts sit in the Box below
  // it. The fields filled here are the card's links to its widgets; the texts stay empty except
  // for the button's GO.
  auto* rt = root.AddComponent<ui::RectTransform>();
  ui::Image* box = kit::Panel::Inset(root, "Box", kit::Centred({}, kTaskCardSize));
  GameObject& o = box->gameObject();
  auto* card = root.AddComponent<TaskItem>();
  card->title = kit::Label::Build(o, "Title", "", {kit::kTopLeft, {30, -24}, {440, 60}},
                                  {.size = style::kSmall, .align = ui::TextAnchor::MiddleLeft});
  FitToBox(*card->title);
  ui::RectTransform* bar = kit::Element(o, "Progress", {kit::kBottomLeft, {30, 36}, {420, 36}});
  card->progress = kit::ProgressBar::BuildFilled(bar->gameObject(), "Track", "Fill", kit::Centred({}, {420, 36}),
                                                 style::kPrimary);
  // Measured from the card's right edge, the button takes 24 to 224 and this box 250 to 420. That
  // leaves 480 of the 900 on the left, where the title ends at 470 and the bar at 450.
  card->coinCountBg = kit::Panel::Inset(o, "RewardBox", {kit::kRight, {-250, 0}, {170, 150}}, style::kTrackFill);
  card->completedRewardBg = palette::Shade(style::kPrimary, 0.7f);
  card->claimedRewardBg = style::kTrackFill;
  card->rewardImage = kit::Icon::Build(card->coinCountBg->gameObject(), "RewardIcon", sprites::kStar,
                                       kit::Centred({0, 18}, {80, 80}));
  card->rewardSprite = sprites::kStar;
  card->reward = kit::Label::Build(card->coinCountBg->gameObject(), "RewardText", "", {kit::kBottom, {0, 8}, {160, 50}},
                                   {.size = style::kSmall});
  card->sprites = {sprites::kSnowflake, sprites::kMissile, sprites::kShield};
  card->itemBtn = kit::PillButton::Build(o, "TaskButton", "GO", {kit::kRight, {-24, 0}, {200, 130}}, style::kSecondary);
  card->_claimedOverlay = ClaimedVeil(o, kTaskCardSize)->rectTransform();
  card->_scaleAnim = card->coinCountBg->gameObject().AddComponent<ScaleAnimationDailyReward>();
  card->_scaleAnim->SetEnabled(false);
  // The card's own record: what a substitute task pays.
  card->dailyTaskItem = {"", "", 2, "2", "bullet", 2};
  // The Box is centred in the root, so the root gets the same size; otherwise its rectangle would
  // not match the card that is seen.
  rt->sizeDelta = kTaskCardSize;
}

}  // namespace

void RetentionScreens::RegisterTemplates(engine::World& world) {
  // The key is DailyTaskMenu's own constant, so the menu and this registration cannot drift apart
  // on the name.
  world.RegisterTemplate(DailyTaskMenu::kCardTemplate, [](GameObject& root) { BuildTaskCard(root); });
}

// Lays out the task list and its popup but makes no task cards; those come from the template set
// up in RegisterTemplates. The list goes to the menu as _content.
Menu* RetentionScreens::BuildDailyTask(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::DailyTask);
  auto* menu = root.AddComponent<DailyTaskMenu>();
  menu->_type = MenuType::DailyTask;
  kit::Scrim::Build(root);
  GameObject& content = kit::Element(root, "Content", kit::Centred({}, {1000, 1760}))->gameObject();
  GameObject& panel = kit::Panel::Build(content, "Panel", kit::Centred({0, -60}, {980, 1620}), "DAILY TASKS",
                                        style::kSecondary)
                          .panel->gameObject();
  ui::RectTransform* view = kit::Element(panel, "TaskView", {kit::kTop, {0, -120}, {940, 1290}});
  // Cuts off cards that reach past the view. At full height, six cards with their gaps take 6 *
  // 190 + 5 * 20 = 1240 of the 1290; a seventh would need 1450.
  view->gameObject().AddComponent<ui::RectMask2D>();
  ui::RectTransform* list = kit::Element(view->gameObject(), "TaskList", {kit::kTop, {}, {940, 1290}});
  auto* layout = list->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = render::TextAnchor::UpperCenter;
  menu->_content = list;
  // OfferToTake asks for the same CloseButtonName when there is no task to claim, so the name is
  // taken from there and not written out.
  menu->_backBtn = kit::PillButton::Build(panel, MenuScreens::CloseButtonName(MenuType::DailyTask), "CLOSE",
                                          {kit::kBottom, {0, 50}, {400, 130}}, style::kSecondary);
  kit::PopMotion::Add(root, content, *menu);

  // The claim popup over the list.
  const RewardPopupParts popup = RewardPopup(root, "GrantedReward", "TaskRewardCloseButton", "OK");
  menu->_rewardGrantedImage = popup.picture;
  menu->_rewardGrantedText = popup.name;
  menu->_rewardGrantedAmountText = popup.amount;
  menu->_grantedRewardPanel = popup.veil;
  // The listener holds a Ref and tests it, so a press after the menu is gone does nothing.
  engine::Ref<DailyTaskMenu> self(menu);
  popup.close->onClick.AddListener([self] {
    if (self) self->CloseRewardedPopup();
  });

  // The tracker runs while the screen is hidden.
  auto* manager = kit::Element(canvasRoot, "DailyTaskManager", kit::Centred({}, {1, 1}))->gameObject().AddComponent<DailyTaskManager>();
  manager->_dailyTaskMenu = menu;
  // The home screen's daily task button opens the screen (MainMenu::DailyTaskBtnOnPress).
  return menu;
}

Menu* RetentionScreens::BuildFreeGift(GameObject& canvasRoot) {
  // Has to come before the GiftBox and GiftLid icons below, which look their sprites up by name.
  RegisterGiftBox();
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::FreeGift);
  auto* popup = root.AddComponent<FreeGiftPopup>();
  popup->_type = MenuType::FreeGift;
  ui::Image* veil = kit::Scrim::Build(root);
  veil->color = palette::Shade(palette::kPanel, 0.35f).WithAlpha(0.95f);
  GameObject& stage = kit::Element(root, "Stage", kit::Centred({0, 80}, {1000, 1200}))->gameObject();
  popup->_rays = kit::Icon::Build(stage, "Rays", sprites::kGlow, kit::Centred({0, 0}, {900, 900}), palette::kStar);
  ui::RectTransform* sparkles = kit::Element(stage, "Particles", kit::Centred({}, {800, 800}));
  const Vec2 at[] = {{-300, 180}, {280, 220}, {-220, -160}, {320, -120}, {0, 330}, {-360, 20}, {360, 40}};
  for (size_t i = 0; i < std::size(at); ++i)
    kit::Icon::Build(sparkles->gameObject(), "Sparkle" + std::to_string(i), sprites::kStar,
                     kit::Centred(at[i], Vec2{60, 60} * (i % 2 ? 0.8f : 1.2f)), palette::kStar);
  popup->_particals = sparkles;
  // Added ahead of the box and the lid, as it starts out hidden by them; FreeGiftPopup::Reset also
  // sets its scale to 0 and its position to the centre.
  popup->_giftIcon = kit::Icon::Build(stage, "Present", sprites::kStar, kit::Centred({}, {300, 300}));
  auto* pulse = popup->_giftIcon->gameObject().AddComponent<ScaleAnimationDailyReward>();
  pulse->scale = 0.6f;
  // Kept off until the reveal: FreeGiftPopup switches it on once the present has grown to full
  // size, and Reset switches it off again.
  pulse->SetEnabled(false);
  popup->_scaleAnim = pulse;
  // Shown at twice the size it was registered with, 192 by 160 becoming 384 by 320. The lid below
  // is doubled in the same way, so the two pieces keep their proportions.
  popup->_box = kit::Icon::Build(stage, "GiftBox", kGiftBoxSprite, kit::Centred({0, -200}, {384, 320}))->rectTransform();
  // Closed, the 224 high lid centred at -10 reaches down to -122, while the 320 high box centred
  // at -200 reaches up to -40, so they overlap by 82. Opening moves the lid 170 to the right and
  // 200 up.
  popup->_capPos1 = {0, -10};
  popup->_capPos2 = {170, 190};
  popup->_cap = kit::Icon::Build(stage, "GiftLid", kGiftLidSprite, kit::Centred(popup->_capPos1, {448, 224}))->rectTransform();
  popup->_giftName = kit::Label::Build(stage, "GiftName", "", kit::Centred({0, -300}, {800, 100}), {.size = style::kTitle});
  popup->_giftQuantity = kit::Label::Build(stage, "GiftQuantity", "", kit::Centred({0, -410}, {800, 90}),
                                           {.size = style::kHeader, .color = palette::kStar});
  ui::Button* close = kit::PillButton::Build(root, "FreeGiftCloseButton", "COLLECT", {kit::kBottom, {0, 260}, style::kPillSize},
                                             style::kPrimary);
  popup->_closeButton = close;
  // This is the button's own background image, so fading it together with the label hides the
  // whole button until the reveal is over.
  popup->_closeBtnIcon = close->gameObject().GetComponent<ui::Image>();
  return popup;
}

// Puts the present's button on the home screen and links it to the popup built just before.
// Without a MainScreen under canvasRoot no button is made, so the home screen must be built first;
// without a RightSideUi the button goes straight onto the home screen.
void RetentionScreens::AddFreeGiftButton(GameObject& canvasRoot, FreeGiftPopup& popup) {
  GameObject* home = canvasRoot.FindChild("MainScreen");
  if (!home) return;
  // On the home screen's right side, across from the daily tasks; it slides away with
  // that side when play starts.
  GameObject* side = home->FindChild("RightSideUi");
  GameObject& holder = kit::Element(side ? *side : *home, "FreeGift", {{1, 0}, {-36, 290}, {200, 230}})->gameObject();
  // FreeGift::Awake adds its press listener to _dailyGift and sets the first look through the
  // other fields, so the fields below have to be filled before it runs.
  auto* gift = holder.AddComponent<FreeGift>();
  ui::Button* button = kit::PillButton::Build(holder, "HomeFreeGiftButton", "", {kit::kTop, {}, {200, 150}}, style::kPremium);
  gift->_dailyGift = button;
  ui::Image* icon = kit::Icon::Build(button->gameObject(), "GiftIcon", sprites::kGift, kit::Centred({0, 4}, {110, 110}));
  gift->_icon = icon->rectTransform();
  // Sits on the icon and not on the button, so the picture shakes while the button, its badge and
  // the timer stay still. FreeGift tints the same icon.
  gift->_anim = icon->gameObject().AddComponent<FreeGiftAnim>();
  ui::Text* badge = kit::Badge::Build(button->gameObject(), "AdBadge", "AdText", "AD", {kit::kTopRight, {20, 20}, {76, 76}},
                                      style::kDanger, style::kSmall);
  // Badge::Build returns the text, so the badge as a whole is that text's parent; hiding the text
  // alone would leave its background on screen.
  gift->_AdIcon = &badge->transform().parent()->gameObject();
  gift->_timerTime = kit::LabelPill::Build(holder, "FreeGiftTimer", "", {kit::kBottom, {0, 10}, {200, 56}},
                                           {.size = style::kSmall});
  // These replace the defaults 40 and 34 of the header: the waiting countdown gets the full small
  // size, the ready state 90 percent of it, cut to a whole number.
  gift->_impact = static_cast<int>(style::kSmall);
  gift->_cod = static_cast<int>(style::kSmall * 0.9f);
  // FreeGift passes these names on with the drawn present, and the popup looks them up as icons.
  gift->_stars = sprites::kStar;
  gift->_shield = sprites::kShield;
  gift->_freeze = sprites::kSnowflake;
  gift->_bullet = sprites::kMissile;
  gift->_popup = &popup;
}

Menu* RetentionScreens::BuildDailyReward(GameObject& canvasRoot) {
  GameObject& root = MenuScreens::ScreenRoot(canvasRoot, MenuType::DailyReward);
  auto* menu = root.AddComponent<DailyRewardMenu>();
  menu->_type = MenuType::DailyReward;
  kit::Scrim::Build(root);
  GameObject& content = kit::Element(root, "Content", kit::Centred({}, {1000, 1760}))->gameObject();
  GameObject& panel = kit::Panel::Build(content, "Panel", kit::Centred({0, -60}, {960, 1620}), "DAILY REWARD",
                                        style::kPremium)
                          .panel->gameObject();

  // The logic lives on the home screen, whose button it binds.
  GameObject* home = canvasRoot.FindChild("MainScreen");
  // OfferToTake looks for this component on the Main menu's object, so it belongs on the home
  // screen; the screen's own root is the fallback when there is none.
  auto* logic = (home ? *home : root).AddComponent<DailyRewardPopUp>();
  logic->calendar = menu;
  logic->starSprite = sprites::kStar;
  logic->shieldIcon = sprites::kShield;
  logic->freezeIcon = sprites::kSnowflake;
  logic->multiBulletIcon = sprites::kMissile;
  // Adds one entry per tank, in the order of the shared list, so an index means the same tank in
  // both. A tank without skins gets the plain body sprite instead of being skipped, which would
  // shift the ones after it.
  for (const TankSkinData& tank : *TankSkinData::Shared())
    logic->tanksImages.push_back(tank.Skins.empty() ? std::string(sprites::kTankBody) : tank.Skins.front().ShopIcon);

  logic->starsText = kit::Counter::Build(panel, "DailyRewardStars", sprites::kStar,
                                         {kit::kTop, {-200, -150}, {style::kCounterWidth, style::kCounterHeight}})
                         .number;
  logic->medalsText = kit::Counter::Build(panel, "DailyRewardMedals", sprites::kMedal,
                                          {kit::kTop, {200, -150}, {style::kCounterWidth, style::kCounterHeight}})
                          .number;
  logic->timerText = kit::Label::Build(panel, "WeekTimer", "", {kit::kTop, {0, -250}, {880, 60}},
                                       {.size = style::kSmall, .color = style::kTextMuted});

  // Six days in two rows of three, the seventh across the bottom.
  for (int day = 1; day <= kCalendarDays; ++day) {
    // Column i % 3 and row i / 3 place the card: day 5 has i = 4, so column 1 and row 1, at x 0
    // and y -300 - 355 = -655. The steps of 295 and 355 leave gaps of 25 around 270 by 330 cards.
    // The last card is 3 * 270 + 2 * 25 = 860 wide and sits one more row down, at -1010.
    const int i = day - 1;
    const kit::Spot spot = day < kCalendarDays
                               ? kit::Spot{kit::kTop, {static_cast<float>(i % 3 - 1) * 295, -300 - static_cast<float>(i / 3) * 355}, kCardSize}
                               : kit::Spot{kit::kTop, {0, -1010}, {860, kCardSize.y}};
    // Cards are added in day order, so day n is at index n - 1.
    logic->dailyRewardItems.emplace_back(DayCard(panel, day, spot));
  }
  logic->backBtn = kit::PillButton::Build(panel, "DailyRewardBackButton", "CLOSE", {kit::kBottom, {0, 50}, {400, 130}},
                                          style::kSecondary);
  // On the home screen's left side, over the daily tasks button; it slides away with
  // that side when play starts.
  GameObject* side = home ? home->FindChild("LeftSideUi") : nullptr;
  if (home)
    logic->_openPopup = kit::PillButton::Build(side ? *side : *home, "HomeDailyRewardButton", "DAILY",
                                               {kit::kBottomLeft, {36, 520}, {200, 150}}, style::kPremium);
  // The button exists only when there is a home screen, so the icon is added under this test.
  if (logic->_openPopup) kit::PillButton::AddIcon(*logic->_openPopup, "Calendar", sprites::kCalendar);
  kit::PopMotion::Add(root, content, *menu);
  ClaimPopup(root, *logic, *menu);
  return menu;
}

// Main is left out, although OfferToTake answers for it too.
bool RetentionScreens::Offers(MenuType current) {
  return current == MenuType::DailyReward || current == MenuType::FreeGift || current == MenuType::DailyTask;
}

// Names the button to press next on the given screen, or returns an empty string when there is
// nothing to press now. It reads state and changes none. ClaimableDay counts from 1 with 0 for
// none, while ClaimableTask counts from 0, hence the tests > 0 and >= 0.
std::string RetentionScreens::OfferToTake(MenuType current) {
  MenuController* mc = MenuController::Instance();
  if (!mc) return {};
  Menu* home = mc->GetMenu(MenuType::Main);
  const DailyRewardPopUp* calendar = home ? home->gameObject().GetComponent<DailyRewardPopUp>() : nullptr;
  const int day = calendar ? calendar->ClaimableDay() : 0;
  const auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask);
  switch (current) {
    case MenuType::Main:
      // The order is a priority: a day to claim comes before a finished task, and that before the
      // present. The present is named only when its timer has run out, so the way through an ad is
      // not offered.
      if (day > 0) return "HomeDailyRewardButton";
      if (tasks && tasks->ClaimableTask() >= 0) return "HomeDailyTaskButton";
      return Timer::IsFreeAvailable(FreeGift::kTimerKey) && home && home->gameObject().GetComponentInChildren<FreeGift>()
                 ? "HomeFreeGiftButton"
                 : std::string();
    case MenuType::DailyReward: {
      if (!calendar) return {};
      // An open claim popup comes first, ahead of the cards beneath it. While its close button is
      // still locked the answer is empty, so the caller has to ask again later.
      if (const ui::Image* popup = calendar->_claimedRewardParent.get(); popup && popup->gameObject().activeSelf()) {
        const ui::Button* close = calendar->_closeClaimPopup.get();
        return close && close->interactable ? "DailyRewardClaimCloseButton" : std::string();
      }
      // Day 3 gives DailyRewardDay3Button; with no day left to claim the answer is the button that
      // leaves the screen.
      return day > 0 ? "DailyRewardDay" + std::to_string(day) + "Button" : "DailyRewardBackButton";
    }
    case MenuType::DailyTask: {
      if (!tasks) return {};
      // As on the daily reward screen, the open popup has to be closed before another task or the
      // close button is named.
      if (const engine::GameObject* popup = tasks->GetGrantedRewardPopup(); popup && popup->activeSelf())
        return "TaskRewardCloseButton";
      const int task = tasks->ClaimableTask();
      return task >= 0 ? "Task" + std::to_string(task) + "Button" : MenuScreens::CloseButtonName(MenuType::DailyTask);
    }
    case MenuType::FreeGift: {
      const auto* gift = mc->GetMenuAs<FreeGiftPopup>(MenuType::FreeGift);
      // Empty until the reveal has ended, because FreeGiftPopup::Close ignores a press before
      // that.
      return gift && gift->animationComplete ? "FreeGiftCloseButton" : std::string();
    }
    default: return {};
  }
}

void RetentionScreens::RegisterFactories() {
  MenuScreens::SetFactory(MenuType::DailyReward, [](GameObject& root) { return BuildDailyReward(root); });
  MenuScreens::SetFactory(MenuType::DailyTask, [](GameObject& root) { return BuildDailyTask(root); });
  // This factory does two jobs: it builds the popup and then adds the home screen button that
  // needs it. The cast holds because BuildFreeGift returns the FreeGiftPopup it has just added.
  MenuScreens::SetFactory(MenuType::FreeGift, [](GameObject& root) {
    Menu* popup = BuildFreeGift(root);
    AddFreeGiftButton(root, *static_cast<FreeGiftPopup*>(popup));
    return popup;
  });
}

}  // namespace game
