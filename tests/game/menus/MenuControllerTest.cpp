#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuTweening.h"
#include "game/menus/TweenUI.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/progression/TankDataScriptable.h"
#include "MenusTestSupport.h"

namespace {

using game::MenuType;
using menustest::MenusTest;

struct PauseListener : engine::Behaviour {
  std::vector<bool> raised;
  void OnEnable() override { game::EventHandler::PauseAction.Subscribe(this, &PauseListener::On); }
  void OnDisable() override { game::EventHandler::PauseAction.Unsubscribe(this, &PauseListener::On); }
  void On(bool p) { raised.push_back(p); }
};

TEST_F(MenusTest, CreationRegistersEveryScreenTheGameOpensAndOpensHome) {
  BuildMenus();
  EXPECT_TRUE(controller->MissingMenus().empty());
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
  EXPECT_EQ(controller->StackDepth(), 1);
  EXPECT_TRUE(controller->GetMenu(MenuType::Main)->gameObject().activeSelf());
  EXPECT_FALSE(controller->GetMenu(MenuType::Shop)->gameObject().activeSelf());
  EXPECT_EQ(controller->GetMenu(MenuType::None), nullptr);
  EXPECT_EQ(controller->GetMenu(MenuType::Credit), nullptr);
  EXPECT_EQ(controller->GetMenu(static_cast<MenuType>(99)), nullptr);
}

TEST_F(MenusTest, StackRules) {
  BuildMenus();
  warnings.clear();
  controller->OpenMenu(MenuType::None);
  EXPECT_EQ(controller->StackDepth(), 1);
  EXPECT_TRUE(warnings.empty());

  controller->OpenMenu(MenuType::Credit);
  EXPECT_TRUE(Logged("You are trying to open a Menu Credit that has not been registered."));
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
  EXPECT_EQ(controller->StackDepth(), 1);

  // Popups stay over the screen they were opened from; a duplicate is pushed again.
  controller->OpenMenu(MenuType::Setting);
  controller->OpenMenu(MenuType::Setting);
  EXPECT_EQ(controller->StackDepth(), 3);
  EXPECT_TRUE(controller->GetMenu(MenuType::Main)->gameObject().activeSelf());
  controller->CloseMenu();
  controller->CloseMenu();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);

  // The last close empties the stack and keeps the closed type current.
  controller->CloseMenu();
  EXPECT_EQ(controller->StackDepth(), 0);
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
  EXPECT_FALSE(controller->GetMenu(MenuType::Main)->gameObject().activeSelf());
  warnings.clear();
  controller->CloseMenu();
  EXPECT_TRUE(Logged("MenuController CloseMenu ERROR: No menus in stack!"));

  // Switching on an empty stack warns and still opens.
  warnings.clear();
  controller->SwitchMenu(MenuType::Shop);
  EXPECT_TRUE(Logged("No menus in stack"));
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Shop);
  EXPECT_EQ(controller->StackDepth(), 1);
}

TEST_F(MenusTest, RegistrationRejectsNoneAndDuplicates) {
  BuildMenus();
  engine::GameObject* extra = nullptr;
  game::MenuController* second = nullptr;
  warnings.clear();
  world.Assemble([&] {
    auto* none = world.CreateGameObject("NoneScreen")->AddComponent<game::Menu>();
    extra = world.CreateGameObject("SecondShop");
    auto* shop = extra->AddComponent<game::Menu>();
    shop->_type = MenuType::Shop;
    auto* firstShop = world.CreateGameObject("FirstShop")->AddComponent<game::Menu>();
    firstShop->_type = MenuType::Shop;
    second = world.CreateGameObject("OtherController")->AddComponent<game::MenuController>();
    second->_menus = {none, firstShop, shop};
  });
  EXPECT_TRUE(Logged("You are trying to register a None type menu that has not allowed."));
  EXPECT_TRUE(Logged("You are trying to register a Menu Shop that has already been registered."));
  ASSERT_NE(second->GetMenu(MenuType::Shop), nullptr);
  EXPECT_EQ(second->GetMenu(MenuType::Shop)->gameObject().name(), "FirstShop");
  // Its own scene lacks the HUD and home: the start-up check names them.
  EXPECT_TRUE(Logged("no screen is registered for MenuType Gameplay"));
  EXPECT_FALSE(extra->activeSelf());
}

// Back key, one row per screen: what is current after the key, how deep the stack is.
struct BackCase {
  MenuType open;  // opened over the home screen
  MenuType currentAfter;
  int depthAfter;
};

class BackKeyTable : public MenusTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTable, DoesTheScreensBack) {
  const BackCase c = GetParam();
  BuildMenus();
  controller->backBtnDisabled = false;
  controller->OpenMenu(c.open);
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), c.currentAfter) << game::MenuTypeName(c.open);
  EXPECT_EQ(controller->StackDepth(), c.depthAfter) << game::MenuTypeName(c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTable,
    ::testing::Values(BackCase{MenuType::Setting, MenuType::Main, 1}, BackCase{MenuType::Exit, MenuType::Main, 1},
                      BackCase{MenuType::BattleGrounds, MenuType::Main, 1},
                      BackCase{MenuType::DailyReward, MenuType::Main, 1},
                      BackCase{MenuType::DailyTask, MenuType::Main, 1}, BackCase{MenuType::FreeGift, MenuType::Main, 1},
                      BackCase{MenuType::Shop, MenuType::Main, 1}, BackCase{MenuType::Home, MenuType::Main, 1},
                      // Never closed by the back key on their own:
                      BackCase{MenuType::Revive, MenuType::Revive, 2},
                      BackCase{MenuType::OldRevive, MenuType::OldRevive, 2},
                      BackCase{MenuType::CompleteStage, MenuType::CompleteStage, 2},
                      BackCase{MenuType::UpgradeTank, MenuType::UpgradeTank, 2},
                      BackCase{MenuType::UpgradeInfo, MenuType::UpgradeInfo, 2},
                      BackCase{MenuType::Restart, MenuType::Restart, 2},
                      BackCase{MenuType::NoInternet, MenuType::NoInternet, 2}),
    [](const auto& info) { return std::string(game::MenuTypeName(info.param.open)); });

TEST_F(MenusTest, BackNeverLeavesTheHomeScreen) {
  BuildMenus();
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
  EXPECT_EQ(controller->StackDepth(), 1);
}

TEST_F(MenusTest, BackIsIgnoredWhileDisabledOrLoading) {
  BuildMenus();
  controller->OpenMenu(MenuType::Setting);
  controller->backBtnDisabled = true;
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Setting);
  controller->backBtnDisabled = false;
  ASSERT_NE(game::LoadingPanel::Instance(), nullptr);
  game::LoadingPanel::Instance()->StartLoading(false);
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Setting);
  game::LoadingPanel::Instance()->StopLoading(false);
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
}

TEST_F(MenusTest, BackOnPausedInGameSettingsResumesTimeAndRaisesPauseFalse) {
  BuildMenus();
  PauseListener* listener = nullptr;
  world.Assemble([&] { listener = world.CreateGameObject("Listener")->AddComponent<PauseListener>(); });
  controller->OpenMenu(MenuType::Home);
  engine::Time::SetTimeScale(0);
  Back();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_EQ(listener->raised.size(), 1u);
  EXPECT_FALSE(listener->raised[0]);
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
}

// Only a stopped clock is restarted: at any other scale the back key just closes.
TEST_F(MenusTest, BackOnRunningInGameSettingsLeavesTheTimeScaleAlone) {
  BuildMenus();
  PauseListener* listener = nullptr;
  world.Assemble([&] { listener = world.CreateGameObject("Listener")->AddComponent<PauseListener>(); });
  for (const float scale : {0.5f, 1.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    controller->OpenMenu(MenuType::Home);
    engine::Time::SetTimeScale(scale);
    Back();
    EXPECT_EQ(engine::Time::timeScale(), scale);
    EXPECT_TRUE(listener->raised.empty());
    EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Main);
    Frames(30);  // the key is up again and the screen has closed
  }
}

TEST_F(MenusTest, BackOnLeaveRunConfirmationReturnsToInGameSettings) {
  BuildMenus();
  controller->OpenMenu(MenuType::Home);
  controller->OpenMenu(MenuType::ExitGameplay);
  Back();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Home);
  EXPECT_FALSE(controller->GetMenu(MenuType::ExitGameplay)->gameObject().activeSelf());
}

// An animated screen closed while time is stopped must still go away (it waits in real
// time), after its longest active exit animation.
TEST_F(MenusTest, AnimatedCloseWaitsForExitAnimationsInRealTime) {
  BuildMenus();
  game::Menu* shop = controller->GetMenu(MenuType::Shop);
  engine::GameObject* skipped = nullptr;
  world.Assemble([&] {
    auto* tweening = shop->gameObject().AddComponent<game::MenuTweening>();
    auto* element = world.CreateGameObject("Animated", &shop->gameObject())->AddComponent<game::TweenUI>();
    element->_onDisable._duration = 0.3f;
    element->_onDisable._delay = 0.2f;
    skipped = world.CreateGameObject("Inactive", &shop->gameObject());
    auto* longer = skipped->AddComponent<game::TweenUI>();
    longer->_onDisable._duration = 5;
    skipped->SetActive(false);
    tweening->_objectToAnimate = {element, longer};
    shop->_useAnimation = true;
    shop->_menuTweening = tweening;
  });
  controller->OpenMenu(MenuType::Shop);
  engine::Time::SetTimeScale(0);
  controller->CloseMenu();
  for (int i = 0; i < 27; ++i) Frame();  // 0.45 s
  EXPECT_TRUE(shop->gameObject().activeSelf());
  for (int i = 0; i < 9; ++i) Frame();   // 0.6 s
  EXPECT_FALSE(shop->gameObject().activeSelf());
}

// The banner after a screen change, decided two frame ends later: shown during play from
// the banner level on (once the powerup tutorial was shown), kept over the in-game
// screens, removed elsewhere.
struct BannerCase {
  int level;
  bool shownBefore;
  MenuType overHud;  // None: the HUD itself
  bool shownAfter;
};

class BannerTable : public MenusTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTable, FollowsTheCurrentScreen) {
  const BannerCase c = GetParam();
  game::RcPrefData::SetlevelForBanner(3);
  game::GameData::SetPowerupIconTutorialShown(true);
  game::AdsManager* ads = nullptr;
  game::GameManager* gm = nullptr;
  game::TankDataScriptable tanks{{game::TankProperties{}}};
  world.Assemble([&] {
    ads = world.CreateGameObject("AdsManager")->AddComponent<game::AdsManager>();
    gm = world.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
    gm->_tankDataScriptable = std::make_shared<game::TankDataScriptable>(tanks);
  });
  BuildMenus();
  // A network that answers at once, so the frames below are the menu controller's own.
  game::SimulatedAdNetwork::settings.loadSeconds = 0;
  game::RcPrefData::SetBannerAdEnabled(true);  // the manager starts from the stored switch
  ads->InitializeAdNetworkHandler();
  Frames(30);  // consent and the networks' start-up
  gm->_currentLevel = c.level;
  if (c.overHud != MenuType::None) {
    controller->SwitchMenu(MenuType::Gameplay);
    Frames(3);
  }
  ads->isBannerAdShow = c.shownBefore;
  if (c.overHud == MenuType::None) {
    controller->SwitchMenu(MenuType::Gameplay);
  } else {
    controller->OpenMenu(c.overHud);
  }
  Frame();
  EXPECT_EQ(ads->isBannerAdShow, c.shownBefore);  // not before the second frame end
  Frames(3);  // the second frame end, and the network's answer the frame after
  EXPECT_EQ(ads->isBannerAdShow, c.shownAfter);
  game::SimulatedAdNetwork::settings = {};
}

INSTANTIATE_TEST_SUITE_P(Values, BannerTable,
                         ::testing::Values(BannerCase{2, false, MenuType::None, false},  // below the banner level
                                           BannerCase{3, false, MenuType::None, true},   // from the banner level on
                                           BannerCase{3, true, MenuType::Home, true},    // in-game settings keep it
                                           BannerCase{3, true, MenuType::Revive, true},
                                           BannerCase{3, true, MenuType::Shop, false},   // any other screen removes it
                                           BannerCase{3, true, MenuType::UpgradeTank, false}));

}  // namespace
