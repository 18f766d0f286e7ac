#include "game/menus/MenuScreens.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/GameMenu.h"
#include "game/menus/HudLayout.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/menus/PointerRelay.h"
#include "game/menus/ScreenFlows.h"
#include "game/menus/UiStyle.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/SetCanvasForTab.h"
#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

using engine::Vec2;
using ui::UIFactory;
using uistyle::Place;
namespace palette = render::palette;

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

const StandIn kStandIns[] = {
    {MenuType::Exit, "QUIT GAME?", "CLOSE", palette::kButtonSecondary, nullptr, kClose},
    {MenuType::CompleteStage, "BOSS DEFEATED!", "CONTINUE", palette::kButtonPrimary,
     &ScreenFlows::ContinueFromStageComplete, nullptr},
    {MenuType::Setting, "SETTINGS", "CLOSE", palette::kButtonSecondary, nullptr, kClose},
    {MenuType::Revive, "TANK DESTROYED", "GIVE UP", palette::kButtonDanger, &ScreenFlows::GiveUp, nullptr},
    {MenuType::NotEnoughStars, "NOT ENOUGH STARS", "CLOSE", palette::kButtonSecondary, nullptr, nullptr},
    {MenuType::Restart, "RESTART LEVEL?", "CLOSE", palette::kButtonSecondary, nullptr, nullptr},
    {MenuType::Shop, "SHOP", "CLOSE", palette::kButtonSecondary,
     &ScreenFlows::ResumeFromSettings, &ScreenFlows::ResumeFromSettings},
    {MenuType::Home, "PAUSED", "RESUME", palette::kButtonPrimary,
     &ScreenFlows::ResumeFromSettings, &ScreenFlows::ResumeFromSettings},
    {MenuType::ExitGameplay, "LEAVE THE RUN?", "CLOSE", palette::kButtonSecondary,
     nullptr, &ScreenFlows::ReturnToSettings},
    {MenuType::DailyReward, "DAILY REWARD", "CLOSE", palette::kButtonSecondary, nullptr, kClose},
    {MenuType::BattleGrounds, "BATTLEGROUNDS", "CLOSE", palette::kButtonSecondary, nullptr, kClose},
    {MenuType::UpgradeInfo, "UPGRADE INFO", "CLOSE", palette::kButtonSecondary, nullptr, nullptr},
    {MenuType::FreeGift, "FREE GIFT", "CLOSE", palette::kButtonSecondary, nullptr, kClose},
    {MenuType::LevelComplete, "LEVEL COMPLETE", "CONTINUE", palette::kButtonPrimary,
     &ScreenFlows::ContinueFromLevelComplete, &ScreenFlows::ContinueFromLevelComplete},
    {MenuType::NoInternet, "NO CONNECTION", "CLOSE", palette::kButtonSecondary, nullptr, nullptr},
    {MenuType::OldRevive, "TANK DESTROYED", "GIVE UP", palette::kButtonDanger, &ScreenFlows::GiveUp, nullptr},
};

render::Sprite Sprite(const char* name) { return render::SpriteAtlas::Default().Find(name); }

ui::Text* Title(engine::GameObject& parent, const std::string& text, float size, Vec2 anchor, Vec2 pos, Vec2 box) {
  ui::Text* t = UIFactory::CreateText(parent, "Title", text, box, size);
  t->alignment = ui::TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  t->outlineWidth = palette::kOutlinePx;
  Place(t->rectTransform(), anchor, pos, box);
  return t;
}

// Full-screen dimmer (it also keeps taps off the screen below), a rounded panel with a
// coloured header ribbon and the title, and the one button at the bottom.
ui::Button* PanelScreen(engine::GameObject& screen, MenuType type, const std::string& title, const std::string& label,
                        engine::Color color) {
  ui::Image* dim = UIFactory::CreateImage(screen, "Dimmer", render::Sprite{}, {100, 100}, {0, 0, 0, 0.55f});
  dim->rectTransform()->Stretch();
  ui::Image* panel = UIFactory::CreatePanel(screen, "Panel", uistyle::kPanelSize);
  ui::Image* ribbon = UIFactory::CreateImage(panel->gameObject(), "Header", Sprite(render::sprites::kPanelFlat),
                                             {uistyle::kPanelSize.x - 60, 150}, color);
  ribbon->type = ui::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  Place(ribbon->rectTransform(), {0.5f, 1}, {0, 60}, {uistyle::kPanelSize.x - 60, 150});
  Title(ribbon->gameObject(), title, palette::kHeaderSize, {0.5f, 0.5f}, {0, 0}, {uistyle::kPanelSize.x - 100, 130});
  ui::Text* note = UIFactory::CreateText(panel->gameObject(), "Body", "Coming soon", {700, 200}, palette::kBodySize);
  note->alignment = ui::TextAnchor::MiddleCenter;
  note->raycastTarget = false;
  note->color = palette::Shade(palette::kWhite, 0.8f);
  ui::Button* button = UIFactory::CreateButton(panel->gameObject(), MenuScreens::CloseButtonName(type), label, {460, 150}, color);
  Place(button->gameObject().GetComponent<ui::RectTransform>(), {0.5f, 0}, {0, 70}, {460, 150});
  return button;
}

engine::GameObject& ScreenRoot(engine::GameObject& canvasRoot, MenuType type) {
  ui::RectTransform* rt = UIFactory::CreateElement(canvasRoot, std::string(MenuTypeName(type)) + "Screen");
  rt->Stretch();
  return rt->gameObject();
}

Menu* BuildStandIn(engine::GameObject& canvasRoot, const StandIn& s) {
  engine::GameObject& root = ScreenRoot(canvasRoot, s.type);
  auto* menu = root.AddComponent<PlaceholderMenu>();
  menu->_type = s.type;
  menu->title = s.title;
  menu->_closeBtn = PanelScreen(root, s.type, s.title, s.button, s.color);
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
  engine::GameObject& root = ScreenRoot(canvasRoot, type);
  auto* menu = root.AddComponent<T>();
  menu->_type = type;
  if (back) menu->backAction = back;
  ui::Button* button = PanelScreen(root, type, title, "CLOSE", palette::kButtonSecondary);
  button->onClick.AddListener(action);
  return menu;
}

Menu* BuildHome(engine::GameObject& canvasRoot) {
  engine::GameObject& root = ScreenRoot(canvasRoot, MenuType::Main);
  auto* home = root.AddComponent<MainMenu>();
  home->_type = MenuType::Main;
  ui::Image* ribbon = UIFactory::CreateImage(root, "TitleRibbon", Sprite(render::sprites::kPanelFlat), {900, 230},
                                             palette::kButtonSecondary);
  ribbon->type = ui::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  Place(ribbon->rectTransform(), {0.5f, 0.78f}, {0, 0}, {900, 230});
  Title(ribbon->gameObject(), "VELTRAX", palette::kTitleSize * 1.4f, {0.5f, 0.5f}, {0, 0}, {860, 200});
  Title(root, "BLAST THE ROCKS!", palette::kHeaderSize, {0.5f, 0.68f}, {0, 0}, {900, 90});
  ui::Button* play = UIFactory::CreateButton(root, "PlayButton", "PLAY", uistyle::kPlayButtonSize, palette::kButtonPrimary);
  Place(play->gameObject().GetComponent<ui::RectTransform>(), {0.5f, 0.42f}, {0, 0}, uistyle::kPlayButtonSize);
  if (auto* label = play->gameObject().FindChild("Text"))
    if (auto* text = label->GetComponent<ui::Text>()) {
      text->resizeTextMaxSize = static_cast<int>(palette::kTitleSize);
      text->outlineWidth = palette::kOutlinePx;
    }
  home->_playBtn = play;
  return home;
}

}  // namespace

void MenuScreens::SetFactory(MenuType type, Factory factory) {
  const auto index = static_cast<int32_t>(type);
  if (index <= 0 || index >= kMenuTypeCount) return;
  Factories()[static_cast<size_t>(index)] = std::move(factory);
}

std::string MenuScreens::CloseButtonName(MenuType type) { return "CloseButton_" + std::string(MenuTypeName(type)); }

MenuController* MenuScreens::Build(engine::World& world) {
  ui::EventSystem::Ensure(world);
  MenuController* controller = nullptr;
  world.Assemble([&] {
    ui::Canvas* canvas = UIFactory::CreateCanvas(world, "MenuCanvas", 10, 0);
    engine::GameObject& canvasRoot = canvas->gameObject();
    canvasRoot.AddComponent<SetCanvasForTab>();
    std::vector<Menu*> screens;
    auto build = [&](MenuType type, const std::function<Menu*()>& fallback) {
      const Factory& custom = Factories()[static_cast<size_t>(static_cast<int32_t>(type))];
      screens.push_back(custom ? custom(canvasRoot) : fallback());
    };
    build(MenuType::Main, [&] { return BuildHome(canvasRoot); });
    build(MenuType::Gameplay, [&] { return HudLayout::Build(canvasRoot); });
    for (const StandIn& s : kStandIns) build(s.type, [&] { return BuildStandIn(canvasRoot, s); });
    build(MenuType::DailyTask,
          [&] { return BuildClassStandIn<DailyTaskMenu>(canvasRoot, MenuType::DailyTask, "DAILY TASKS", kClose, kClose); });
    build(MenuType::RegularUpgrade, [&] {
      return BuildClassStandIn<PlaceholderMenu>(canvasRoot, MenuType::RegularUpgrade, "UPGRADES", kClose, kClose);
    });
    build(MenuType::UpgradeTank, [&] {
      return BuildClassStandIn<TankUpgradeMenu>(canvasRoot, MenuType::UpgradeTank, "UPGRADE YOUR TANK",
                                         &ScreenFlows::SkipTankUpgrade, nullptr);
    });

    ui::RectTransform* busy = UIFactory::CreateElement(canvasRoot, "LoadingPanel");
    busy->Stretch();
    auto* loading = busy->gameObject().AddComponent<LoadingPanel>();
    ui::Image* overlay = UIFactory::CreateImage(busy->gameObject(), "Loading", render::Sprite{}, {100, 100}, {0, 0, 0, 0.6f});
    overlay->rectTransform()->Stretch();
    overlay->gameObject().SetActive(false);
    loading->loading = &overlay->gameObject();

    engine::GameObject* owner = world.CreateGameObject("MenuController");
    owner->AddComponent<PointerRelay>();
    controller = owner->AddComponent<MenuController>();
    controller->_canvas = canvas;
    for (Menu* screen : screens)
      if (screen) controller->_menus.emplace_back(screen);
  });
  return controller;
}

}  // namespace game
