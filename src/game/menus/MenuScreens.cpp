#include "game/menus/MenuScreens.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/DialogScreens.h"
#include "game/menus/GameMenu.h"
#include "game/menus/HomeScreen.h"
#include "game/menus/HudLayout.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/menus/PointerRelay.h"
#include "game/menus/ScreenFlows.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/SetCanvasForTab.h"
#include "game/tutorial/TutorialLayout.h"
#include "game/tutorial/TutorialPanel.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using ui::UIFactory;
namespace style = game::kit::style;

// A function-local static is created on first use, so SetFactory works even during static
// initialisation.
std::array<MenuScreens::Factory, kMenuTypeCount>& Factories() {
  static std::array<MenuScreens::Factory, kMenuTypeCount> factories{};
  return factories;
}

constexpr void (*kClose)() = &MenuController::CloseTop;

// A stand-in screen's title, button label, button colour, button action and back key.
// The back key never leaves a screen that asks for a decision (revive, level outcome,
// offers, confirmations); the screens whose popups come first (shop, daily reward, free
// gift) close, or do what their one button does, until those popups are built.
struct StandIn {
  MenuType type;
  const char* title;
  const char* button;
  engine::Color color;
  void (*action)();  // null: close the screen
  void (*back)();    // null: the back key does nothing
};

// One row makes one screen. In the DailyReward row the action is null, so the button just closes
// the screen, and the back key does the same through kClose. In the Revive row the button gives
// up, and the null last entry leaves the back key dead, so the player has to press the button.
const StandIn kStandIns[] = {
    {MenuType::CompleteStage, "BOSS DEFEATED!", "CONTINUE", style::kPrimary,
     &ScreenFlows::ContinueFromStageComplete, nullptr},
    {MenuType::Revive, "TANK DESTROYED", "GIVE UP", style::kDanger, &ScreenFlows::GiveUp, nullptr},
    {MenuType::Shop, "SHOP", "CLOSE", style::kSecondary,
     &ScreenFlows::ResumeFromSettings, &ScreenFlows::ResumeFromSettings},
    {MenuType::DailyReward, "DAILY REWARD", "CLOSE", style::kSecondary, nullptr, kClose},
    {MenuType::BattleGrounds, "BATTLEGROUNDS", "CLOSE", style::kSecondary, nullptr, kClose},
    {MenuType::UpgradeInfo, "UPGRADE INFO", "CLOSE", style::kSecondary, nullptr, nullptr},
    {MenuType::FreeGift, "FREE GIFT", "CLOSE", style::kSecondary, nullptr, kClose},
    {MenuType::LevelComplete, "LEVEL COMPLETE", "CONTINUE", style::kPrimary,
     &ScreenFlows::ContinueFromLevelComplete, &ScreenFlows::ContinueFromLevelComplete},
    {MenuType::OldRevive, "TANK DESTROYED", "GIVE UP", style::kDanger, &ScreenFlows::GiveUp, nullptr},
};

// The scrim (it also keeps taps off the screen below), a panel with the title on its
// ribbon, a note and the one button at the bottom.
ui::Button* PanelScreen(engine::GameObject& screen, MenuType type, const std::string& title, const std::string& label,
                        engine::Color color) {
  kit::Scrim::Build(screen);
  engine::GameObject& panel =
      kit::Panel::Build(screen, "Panel", kit::Centred({}, style::kPanelSize), title, color).panel->gameObject();
  kit::Label::Build(panel, "Body", "Coming soon", kit::Centred({}, {700, 200}), {.color = style::kTextMuted});
  return kit::PillButton::Build(panel, MenuScreens::CloseButtonName(type), label,
                                {kit::kBottom, {0, 70}, style::kPillSize}, color);
}

Menu* BuildStandIn(engine::GameObject& canvasRoot, const StandIn& s) {
  engine::GameObject& root = MenuScreens::ScreenRoot(canvasRoot, s.type);
  auto* menu = root.AddComponent<PlaceholderMenu>();
  menu->_type = s.type;
  menu->title = s.title;
  menu->_closeBtn = PanelScreen(root, s.type, s.title, s.button, s.color);
  // Without an action in the row, closeAction stays as PlaceholderMenu sets it up.
  if (s.action) menu->closeAction = s.action;
  if (s.back) menu->backAction = s.back;
  if (s.type == MenuType::LevelComplete) menu->openAction = &ScreenFlows::LevelCompleteOpened;
  return menu;
}

// Screens whose class exists already but whose content is built later: the class
// with a stand-in panel whose button does what leaving the screen does.
template <class T>
Menu* BuildClassStandIn(engine::GameObject& canvasRoot, MenuType type, const char* title, void (*action)(),
                        void (*back)()) {
  engine::GameObject& root = MenuScreens::ScreenRoot(canvasRoot, type);
  auto* menu = root.AddComponent<T>();
  menu->_type = type;
  if (back) menu->backAction = back;
  ui::Button* button = PanelScreen(root, type, title, "CLOSE", style::kSecondary);
  button->onClick.AddListener(action);
  return menu;
}

}  // namespace

void MenuScreens::SetFactory(MenuType type, Factory factory) {
  const auto index = static_cast<int32_t>(type);
  // Index 0 is MenuType::None, which is no screen, so it is ignored along with values outside the
  // table. Passing an empty factory brings the built-in screen back.
  if (index <= 0 || index >= kMenuTypeCount) return;
  Factories()[static_cast<size_t>(index)] = std::move(factory);
}

// Filling with nullptr empties each std::function, which is the state Build tests for when it
// picks the fallback.
void MenuScreens::ClearFactories() { Factories().fill(nullptr); }

engine::GameObject& MenuScreens::ScreenRoot(engine::GameObject& canvasRoot, MenuType type) {
  return kit::Filling(canvasRoot, std::string(MenuTypeName(type)) + "Screen")->gameObject();
}

std::string MenuScreens::CloseButtonName(MenuType type) { return "CloseButton_" + std::string(MenuTypeName(type)); }

MenuController* MenuScreens::Build(engine::World& world) {
  ui::EventSystem::Ensure(world);
  MenuController* controller = nullptr;
  // The controller's Awake registers what is in _menus, yet that list is filled only after
  // AddComponent at the end of this lambda. The build therefore depends on Assemble holding Awake
  // back until the lambda has finished; creating the controller outside it could register an empty
  // list.
  world.Assemble([&] {
    ui::Canvas* canvas = UIFactory::CreateCanvas(world, "MenuCanvas", 10, 0);
    engine::GameObject& canvasRoot = canvas->gameObject();
    canvasRoot.AddComponent<SetCanvasForTab>();
    std::vector<Menu*> screens;
    // The fallback is called at once or not at all and is never stored, so the lambdas below can
    // capture their loop variables by reference. A factory may return null; that entry stays in
    // the list until the controller's list is filled.
    auto build = [&](MenuType type, const std::function<Menu*()>& fallback) {
      const Factory& custom = Factories()[static_cast<size_t>(static_cast<int32_t>(type))];
      screens.push_back(custom ? custom(canvasRoot) : fallback());
    };
    build(MenuType::Main, [&] { return HomeScreen::Build(canvasRoot); });
    build(MenuType::Gameplay, [&] { return HudLayout::Build(canvasRoot); });
    for (MenuType type : {MenuType::Setting, MenuType::Home})
      build(type, [&] { return DialogScreens::BuildSettings(canvasRoot, type); });
    for (MenuType type : {MenuType::Exit, MenuType::Restart, MenuType::ExitGameplay})
      build(type, [&] { return DialogScreens::BuildConfirmation(canvasRoot, type); });
    build(MenuType::NoInternet, [&] { return DialogScreens::BuildNoInternet(canvasRoot); });
    build(MenuType::NotEnoughStars, [&] { return DialogScreens::BuildNoEnoughStars(canvasRoot); });
    for (const StandIn& s : kStandIns) build(s.type, [&] { return BuildStandIn(canvasRoot, s); });
    build(MenuType::DailyTask,
          [&] { return BuildClassStandIn<DailyTaskMenu>(canvasRoot, MenuType::DailyTask, "DAILY TASKS", kClose, kClose); });
    build(MenuType::UpgradeTank, [&] {
      return BuildClassStandIn<TankUpgradeMenu>(canvasRoot, MenuType::UpgradeTank, "UPGRADE YOUR TANK",
                                         &ScreenFlows::SkipTankUpgrade, nullptr);
    });

    const GameMenu* hud = nullptr;
    // The tutorial is laid out against the HUD that was really built, so this has to follow the
    // screens. If a factory supplied a Gameplay screen that is not a GameMenu, the cast yields
    // null and the tutorial is built without a HUD.
    for (Menu* screen : screens)
      if (!hud && screen && screen->_type == MenuType::Gameplay) hud = dynamic_cast<const GameMenu*>(screen);
    TutorialPanel* tutorial = TutorialLayout::Build(canvasRoot, hud);

    // The LoadingPanel component sits on an outer element that is left active, and only its scrim
    // child is switched off. The component thus stays enabled while nothing is shown.
    ui::RectTransform* busy = kit::Filling(canvasRoot, "LoadingPanel");
    auto* loading = busy->gameObject().AddComponent<LoadingPanel>();
    ui::Image* overlay = kit::Scrim::Build(busy->gameObject(), "Loading");
    overlay->gameObject().SetActive(false);
    loading->loading = &overlay->gameObject();

    engine::GameObject* owner = world.CreateGameObject("MenuController");
    owner->AddComponent<PointerRelay>();
    controller = owner->AddComponent<MenuController>();
    controller->_canvas = canvas;
    controller->_tutorialPanel = tutorial;
    // The order of this list is the order of registration, so if two screens carry the same type
    // the one built first is kept. Null results are dropped here.
    for (Menu* screen : screens)
      if (screen) controller->_menus.emplace_back(screen);
  });
  return controller;
}

}  // namespace game
