// Start-up, the home screen, the settings screens and the small dialogs, driven the way
// a player drives them: taps on named buttons, the back key and the network going away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/menus/GameMenu.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/NoInternet.h"
#include "game/menus/Toast.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/scene/GameplayScene.h"
#include "game/scene/LoadingScene.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/SavedState.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/net/RemoteConfig.h"
#include "platform/store/Prefs.h"
#include "support/ConfigServer.h"
#include "support/SceneFixture.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// Fixture that runs the whole game world frame by frame. Tests act through StartUp, LoadGameplay
// and Tap, let time pass with Run, then check the menu on top, stored preferences and log lines.
// Every log line lands in `lines`, so toasts, analytics and start-up steps can be checked by their
// text.
class HomeFlowTest : public testing::Test {
 protected:
  HomeFlowTest() {
    // Each test begins connected; one that needs to be offline calls SetOffline(true) itself
    // before the step that depends on it.
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    RcPrefData::SetTutorialEnabled(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~HomeFlowTest() override {
    // The sink's lambda holds `this`, so it has to go before the members do. `lines` is declared
    // after `scene` and therefore destroyed first; a line logged while the scene is torn down
    // would otherwise be pushed into a dead vector.
    engine::Log::RemoveSink(sink_);
    // Device state is static and outlives the fixture, so an offline test must not hand its lost
    // connection to the next one.
    platform::Device::SetOffline(false);
  }

  // The loading scene through to the home screen (at most `seconds`); the frames it took.
  int StartUp(float seconds = 8) {
    scene.world.LoadSceneImmediate(LoadingScene::kBuildIndex);
    int frames = 0;
    // Menus() is tested for null before use because no controller need exist yet during loading.
    // With the default 8 s the loop gives up after 480 frames without failing, so callers check
    // Current() themselves.
    while (!(Menus() && Menus()->GetCurrentMenu() == MenuType::Main) && frames < seconds * 60) {
      scene.Step();
      ++frames;
    }
    return frames;
  }
  // The gameplay scene at once, its ads started.
  void LoadGameplay() {
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    if (AdsManager* ads = AdsManager::Instance()) ads->InitializeAdNetworkHandler();
    Run(0.2f);
  }
  // A failed ASSERT in a helper leaves the helper, not the test: the calling test records the
  // failure and goes on.
  void StartRun() {
    LoadGameplay();
    ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
    Run(1.0f);
    ASSERT_EQ(Current(), MenuType::Gameplay);
  }
  // The pause screen, opened as the HUD's settings button does.
  void Pause() {
    // MenuType::Home is the pause screen of a run; the home screen outside a run is
    // MenuType::Main.
    Hud().OnSettingBtnPresssed();
    Run(0.5f);
    ASSERT_EQ(Current(), MenuType::Home);
  }
  void Run(float seconds) { scene.StepSeconds(seconds); }
  void Back() {
    platform::Input::InjectBack();
    scene.Step();
  }
  // The result is that of the tap itself; one frame then passes so its effects can show. Code that
  // needs several inputs within a single frame calls the EventSystem directly.
  ui::TapResult Tap(const std::string& name) {
    const ui::TapResult r = ui::EventSystem::Current()->Tap(name);
    scene.Step();
    return r;
  }
  static MenuController* Menus() { return MenuController::Instance(); }
  static MenuType Current() { return Menus()->GetCurrentMenu(); }
  // Dereferences the menu unchecked, as Home() does, so the gameplay scene must be loaded first.
  static GameMenu& Hud() { return *Menus()->GetMenuAs<GameMenu>(MenuType::Gameplay); }
  static MainMenu& Home() { return *Menus()->GetMenuAs<MainMenu>(MenuType::Main); }
  // The default of -99 keeps a key that was never written apart from a stored 0 or 1.
  static int StoredInt(const char* key) { return platform::Prefs::Current().GetInt(key, -99); }
  // Counts lines, not occurrences: a line that contains the text twice still adds one.
  int Count(const std::string& part) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  // Keeps the order of logging, so comparing the result with a list checks order, number and full
  // wording at once.
  std::vector<std::string> Matching(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) found.push_back(l);
    return found;
  }

  SceneWorld scene{3};
  std::vector<std::string> lines;

 private:
  int sink_ = 0;
};

// --- Start-up ---

TEST_F(HomeFlowTest, OfflineFirstStartRunsTheFiveStepsInOrderAndReachesHome) {
  platform::Device::SetOffline(true);
  const int frames = StartUp();
  EXPECT_EQ(Current(), MenuType::Main);
  EXPECT_LT(frames, static_cast<int>(LoadingMenu::kStartUpCap * 60)) << "the steps end before the cap";
  // The whole list is compared, so a skipped, repeated or swapped step fails here.
  EXPECT_EQ(Matching(" func"), (std::vector<std::string>{"calling 1 func", "calling 2 func", "calling 3 func",
                                                         "calling 4 func", "calling 5 func"}));
  EXPECT_EQ(StoredInt("IsFtu"), 0);
  EXPECT_EQ(LoadingMenu::Value, 5);
}

TEST_F(HomeFlowTest, AHungServerReachesHomeByTheCapAndARewardedAdStillPlays) {
  platform::RemoteConfig& config = platform::RemoteConfig::DefaultInstance();
  config.Reset();
  config.SetWaitForFetch(false);
  config.SetLimits({500, 20000, 1 << 20});
  testing_support::ConfigServer server(testing_support::ConfigServer::Mode::Hang);
  config.SetServerUrl(server.url());
  const int frames = StartUp();
  // The configuration object is shared and outlives this test, while the server is a local;
  // clearing the address keeps later fetches away from it.
  config.SetServerUrl("");
  EXPECT_EQ(Current(), MenuType::Main);
  // Three frames of slack are allowed beyond the cap for the change of scene.
  EXPECT_LE(frames, static_cast<int>(LoadingMenu::kStartUpCap * 60) + 3);
  EXPECT_EQ(Count("calling 5 func"), 0) << "the cap, not the last step, changed the scene";
  bool started = false;
  // `started` stays false both when the callback reports failure and when it never runs, so the
  // check below covers either.
  AdsManager::Instance()->LoadAndShowRewardAd(AdTypeEnum::RewardedForStars, [&](bool ok) { started = ok; });
  Run(3);
  EXPECT_TRUE(started);
  server.Release();
}

TEST_F(HomeFlowTest, TheBarGrowsAFrameAtATimeAndFillsAtTheLastStep) {
  scene.world.LoadSceneImmediate(LoadingScene::kBuildIndex);
  engine::GameObject* found = scene.world.Find("LoadingBar");
  ASSERT_NE(found, nullptr);
  auto* bar = found->GetComponent<ui::Image>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->fillAmount, 0.0f);
  // Pins the growth per frame: after 18 frames the bar is still below its ceiling and the 19th
  // lands on it. Changing the growth or the ceiling means changing this count.
  for (int i = 0; i < 18; ++i) scene.Step();
  EXPECT_LT(bar->fillAmount, LoadingMenu::kBarCeiling);
  scene.Step();
  EXPECT_FLOAT_EQ(bar->fillAmount, LoadingMenu::kBarCeiling);
  // Another half second of frames must add nothing, since the ceiling is where the bar waits.
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_FLOAT_EQ(bar->fillAmount, LoadingMenu::kBarCeiling) << "it stops short of full";
}

TEST_F(HomeFlowTest, TheGameplaySceneLoadsOnceWhenTheCapAndTheLastStepMeet) {
  scene.world.LoadSceneImmediate(LoadingScene::kBuildIndex);
  auto* loader = scene.world.FindObjectOfType<LoadingMenu>();
  ASSERT_NE(loader, nullptr);
  // Both routes into the game are called with no frame between them, so the two requests for the
  // scene meet. 5 is the number of the last start-up step.
  loader->GoToGame();
  loader->CallingFunctions(5);
  for (int i = 0; i < 5; ++i) scene.Step();
  EXPECT_EQ(scene.world.activeSceneIndex(), GameplayScene::kBuildIndex);
  // Menus register when the gameplay scene loads; a second load would log this line again.
  EXPECT_EQ(Count("Successfully registered all menus."), 1);
}

TEST_F(HomeFlowTest, ASecondBusyOverlayStartRestartsItsTimeOut) {
  LoadGameplay();
  LoadingPanel* panel = LoadingPanel::Instance();
  ASSERT_NE(panel, nullptr);
  panel->StartLoading(true);
  Run(8);
  // The time-out is longer than 8 s and at most 10.2 s. Had the second start left the first timer
  // running, it would have fired before the 16 s mark, hiding the panel and showing the toast.
  panel->StartLoading(true);
  Run(8);
  EXPECT_TRUE(panel->IsLoadingActive()) << "16 s after the first start, 8 s after the second";
  EXPECT_EQ(Count("toast: Please try again later!"), 0);
  Run(2.2f);
  EXPECT_FALSE(panel->IsLoadingActive());
  EXPECT_EQ(Count("toast: Please try again later!"), 1);
}

// --- Home screen ---

TEST_F(HomeFlowTest, HomeTextsComeFromTheSavedRunAndTheRemoteSwitches) {
  struct Case {
    const char* name;
    const char* saved;  // "" no run
    bool goHome, bossActive, fromZero;
    const char* level;
    const char* score;
  };
  // The score is written out at 1234 and shortened at 25000, to 25K. The two boss cases differ in
  // the go-home switch alone, which shows that the boss title needs both flags.
  const Case cases[] = {
      {"no saved run", "", false, false, false, "LEVEL - 1", "SCORE - 0"},
      {"a saved run", R"({"level":7,"health":3,"score":1234,"scoreEarnedByBoss":0})", false, false, false,
       "LEVEL - 7", "SCORE - 1234"},
      {"score from zero", R"({"level":7,"health":3,"score":25000,"scoreEarnedByBoss":0})", false, false, true,
       "LEVEL - 7", "HIGHSCORE - 25K"},
      {"boss pending", R"({"level":5,"health":3,"score":9,"scoreEarnedByBoss":0})", true, true, false, "BOSS LEVEL",
       "SCORE - 9"},
      {"boss flag without the go-home switch", R"({"level":5,"health":3,"score":9,"scoreEarnedByBoss":0})", false,
       true, false, "LEVEL - 5", "SCORE - 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything is stored before LoadGameplay, because the home screen built by that load is what
    // the checks read. Each case sets all of the switches, so none carries over from the case
    // before.
    GameData::SetSavedState(c.saved);
    RcPrefData::SetGoToHomeAfterLevelComplete(c.goHome);
    GameData::SetIsBossLevelActive(c.bossActive);
    RcPrefData::SetStartFromZeroScore(c.fromZero);
    RcPrefData::SetPlayBtnText("FIGHT");
    LoadGameplay();
    EXPECT_EQ(Home()._levelAtHome->text, c.level);
    EXPECT_EQ(Home()._scoreAtHome->text, c.score);
    EXPECT_EQ(Home()._playBtnText->text, "FIGHT");
  }
}

TEST_F(HomeFlowTest, BottomButtonsUnlockByLevelAndTheDecidingEntrySpeaks) {
  struct Case {
    const char* name;
    const char* list;
    const char* button;
    MenuType opens;          // None: stays home
    const char* toast;       // "" none
  };
  // The saved level is 4 in every case. An enableLevel of 3 therefore opens the screen and 5
  // refuses with a toast; with tanks listed at 2 and then 6, the 2 would open it, but the later 6
  // decides.
  const Case cases[] = {
      {"tasks above the level", R"([{"optionName":"task","enableLevel":5},{"optionName":"tanks","enableLevel":3}])",
       "HomeDailyTaskButton", MenuType::None, "unlock at level 5"},
      {"tanks at or below the level", R"([{"optionName":"task","enableLevel":5},{"optionName":"tanks","enableLevel":3}])",
       "HomeTanksButton", MenuType::Shop, ""},
      {"the later entry of a name decides", R"([{"optionName":"tanks","enableLevel":2},{"optionName":"tanks","enableLevel":6}])",
       "HomeTanksButton", MenuType::None, "unlock at level 6"},
      {"themes locked", R"([{"optionName":"themes","enableLevel":9},{"optionName":"rockets","enableLevel":1}])",
       "HomeBattlegroundsButton", MenuType::None, "unlock at level 9"},
      {"an unreadable list gives the built-in one", "[{", "HomeBattlegroundsButton", MenuType::BattleGrounds, ""},
      {"an empty list keeps the scene's buttons", "[]", "HomeTanksButton", MenuType::Shop, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::SetSavedState(R"({"level":4,"health":3,"score":0,"scoreEarnedByBoss":0})");
    RcPrefData::SetBottomBtnsVisibility(c.list);
    LoadGameplay();
    // Drops what loading and the earlier cases logged, so the toasts matched below belong to this
    // tap.
    lines.clear();
    ASSERT_EQ(Tap(c.button), ui::TapResult::Tapped);
    Run(0.5f);
    EXPECT_EQ(Current(), c.opens == MenuType::None ? MenuType::Main : c.opens);
    EXPECT_EQ(Matching("toast: unlock"), *c.toast ? std::vector<std::string>{std::string("toast: ") + c.toast}
                                                   : std::vector<std::string>{});
    if (*c.toast) {
      // Shown for 2 s, then the 0.8 s hide.
      Run(2.1f);
      // About 2.6 s after the tap (0.5 + 2.1), which is inside the hide that runs from 2.0 to 2.8
      // s, so the toast still counts as showing. A further 0.4 s makes 3.0 s, past its end.
      EXPECT_TRUE(Toast::instance()->isShowing);
      Run(0.4f);
      EXPECT_FALSE(Toast::instance()->isShowing);
    }
  }
}

TEST_F(HomeFlowTest, OnePressOfPlayCountsOneGameAndOneBattle) {
  for (const bool offlineFirst : {false, true}) {
    SCOPED_TRACE(offlineFirst ? "through the no-connection popup" : "online");
    // Reset for each pass, so the 1 expected below is this pass's own count and not a running
    // total.
    platform::Prefs::Current().SetInt("GAME_PLAYED", 0);
    RcPrefData::SetPlayWithoutInternet(!offlineFirst);
    platform::Device::SetOffline(offlineFirst);
    LoadGameplay();
    lines.clear();
    ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
    if (offlineFirst) {
      Run(0.5f);
      EXPECT_EQ(Current(), MenuType::NoInternet);
      // Back online: the popup goes on by itself in the frame the player also presses.
      platform::Device::SetOffline(false);
      // Tapped without a step, so the press and the popup's own reaction to the returned
      // connection fall in the same frame. Using the fixture's Tap here would also step a frame
      // and then press Play in the next one, as the line below does.
      ui::EventSystem::Current()->Tap("NoInternetButton");
    }
    Tap("PlayButton");  // a second press during the start does nothing
    Run(1.0f);
    EXPECT_EQ(Current(), MenuType::Gameplay);
    EXPECT_EQ(StoredInt("GAME_PLAYED"), 1);
    EXPECT_EQ(Matching("analytics: go_to_battle"), std::vector<std::string>{"analytics: go_to_battle current_level=1"});
    // If the press and the automatic continue each closed a menu, the second close would remove
    // the HUD and leave the stack short.
    EXPECT_EQ(Menus()->StackDepth(), 1) << "the popup's close did not take the HUD with it";
  }
}

TEST_F(HomeFlowTest, OfflineWithoutPermissionPlayWaitsOnTheNoConnectionPopup) {
  RcPrefData::SetPlayWithoutInternet(false);
  platform::Device::SetOffline(true);
  LoadGameplay();
  ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
  Run(2);
  EXPECT_EQ(Current(), MenuType::NoInternet);
  Back();
  EXPECT_EQ(Current(), MenuType::NoInternet) << "the back key leaves the popup alone";
  EXPECT_FALSE(GameManager::Instance->_gameStarted);
  platform::Device::SetOffline(false);
  // Nothing is tapped after the connection returns: the popup has to notice it and start the run
  // by itself.
  Run(1.5f);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_TRUE(GameManager::Instance->_gameStarted);
}

// --- Settings ---

TEST_F(HomeFlowTest, SwitchesAndThePowerupSideAreStored) {
  LoadGameplay();
  ASSERT_EQ(Tap("HomeSettingsButton"), ui::TapResult::Tapped);
  Run(0.5f);
  ASSERT_EQ(Current(), MenuType::Setting);
  ASSERT_EQ(Tap("SettingsMusicSwitch"), ui::TapResult::Tapped);
  EXPECT_EQ(StoredInt("MUSIC_KEY"), 0);
  // Two taps bring the switch back to 1, which shows that turning it on is stored as well as
  // turning it off.
  ASSERT_EQ(Tap("SettingsSoundSwitch"), ui::TapResult::Tapped);
  ASSERT_EQ(Tap("SettingsSoundSwitch"), ui::TapResult::Tapped);
  EXPECT_EQ(StoredInt("SOUND_KEY"), 1);
  ASSERT_EQ(Tap("SettingsVibrateSwitch"), ui::TapResult::Tapped);
  EXPECT_EQ(StoredInt("VIBRATE_KEY"), 0);
  Back();
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Main);

  ASSERT_EQ(Tap("PlayButton"), ui::TapResult::Tapped);
  Run(1.5f);
  Pause();
  auto* side = ui::EventSystem::Current()->FindElement("Side")->GetComponent<ui::Text>();
  EXPECT_EQ(side->text, "Right");
  ASSERT_EQ(Tap("PauseLeftButton"), ui::TapResult::Tapped);
  // The second press on the same side must change nothing: the buttons set a side, they don't
  // toggle it. Left is stored as 1 and Right as 0.
  ASSERT_EQ(Tap("PauseLeftButton"), ui::TapResult::Tapped);
  EXPECT_EQ(StoredInt("POWERUP_LOCATION_INGAME"), 1);
  EXPECT_EQ(side->text, "Left");
  ASSERT_EQ(Tap("PauseRightButton"), ui::TapResult::Tapped);
  EXPECT_EQ(StoredInt("POWERUP_LOCATION_INGAME"), 0);
  // Ends on Left, the opposite of the side the run began with, so the HUD checks below can tell
  // whether the change was applied.
  ASSERT_EQ(Tap("PauseLeftButton"), ui::TapResult::Tapped);
  // Closed with the back key, the side changed here applies in play.
  Back();
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  EXPECT_NE(engine::Time::timeScale(), 0.0f) << "the run goes on";
  EXPECT_TRUE(Hud()._leftPowerupParent->activeSelf());
  EXPECT_FALSE(Hud()._rightPowerupParent->activeSelf());
}

TEST_F(HomeFlowTest, AStoredPowerupSideOutsideTheTwoReadsAsTheNearest) {
  // Values are clamped to the range 0 to 1: -5 reads as 0 and 7 as 1.
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {7, 1}};
  for (const auto& [stored, read] : cases) {
    platform::Prefs::Current().SetInt("POWERUP_LOCATION_INGAME", stored);
    EXPECT_EQ(static_cast<int>(StoredPowerupSide()), read) << stored;
  }
}

TEST_F(HomeFlowTest, PrivacyPolicyOpensOnlyAPlainWebAddress) {
  const std::pair<const char*, bool> cases[] = {
      {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://example.org/privacy", true}};
  LoadGameplay();
  ASSERT_EQ(Tap("HomeSettingsButton"), ui::TapResult::Tapped);
  Run(0.5f);
  for (const auto& [address, opens] : cases) {
    SCOPED_TRACE(address);
    // Reset wipes the device's state, so the connection is set up again straight after it.
    platform::Device::Reset();
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    RcPrefData::SetPrivacyPolicy(address);
    lines.clear();
    ASSERT_EQ(Tap("SettingsPrivacyButton"), ui::TapResult::Tapped);
    EXPECT_EQ(platform::Device::lastOpenedUrl(), opens ? address : "");
    EXPECT_EQ(Count("refused to open address"), opens ? 0 : 1);
  }
}

// --- Leaving and restarting ---

TEST_F(HomeFlowTest, LeavingTheRunSavesItsLevelAndTheHigherScore) {
  struct Case {
    int savedScore, runScore, kept;
  };
  // The higher score is kept whichever side it comes from: 120 beats a saved 50, while a saved 900
  // survives a run of 120.
  for (const Case& c : {Case{50, 120, 120}, Case{900, 120, 900}}) {
    SCOPED_TRACE(c.savedScore);
    GameData::SetSavedState(SavedState{3, 3, c.savedScore, 0}.ToJson());
    StartRun();
    // Progress is written straight into the manager. Level 4 differs from the saved 3, so the
    // check on the saved level proves that the run's value was stored.
    GameManager::Instance->_currentLevel = 4;
    GameManager::Instance->currentLevelScore = c.runScore;
    Pause();
    ASSERT_EQ(Tap("PauseHomeButton"), ui::TapResult::Tapped);
    Run(0.5f);
    ASSERT_EQ(Current(), MenuType::ExitGameplay);
    lines.clear();
    ASSERT_EQ(Tap("ExitGameplayYesButton"), ui::TapResult::Tapped);
    Run(1);
    EXPECT_EQ(Current(), MenuType::Main);
    // A depth of 1 means the HUD, the pause screen and the question have all left the stack, not
    // just been covered by the home screen.
    EXPECT_EQ(Menus()->StackDepth(), 1);
    EXPECT_TRUE(Home().gameObject().activeSelf());
    const SavedState saved = SavedState::FromJson(GameData::SavedState(), 3);
    EXPECT_EQ(saved.level, 4);
    EXPECT_EQ(saved.score, c.kept);
    EXPECT_EQ(Count("analytics: back_in_game score="), 1);
    EXPECT_TRUE(GameManager::Instance->startGameAfterExit);
  }
}

TEST_F(HomeFlowTest, NoOnTheLeaveRunQuestionReturnsToThePausedRun) {
  StartRun();
  Pause();
  ASSERT_EQ(Tap("PauseHomeButton"), ui::TapResult::Tapped);
  Run(0.5f);
  ASSERT_EQ(Tap("ExitGameplayNoButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Home);
  // Time is still stopped, so answering No leads back to the pause screen without letting the run
  // move on beneath it.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(Menus()->GetMenu(MenuType::ExitGameplay)->gameObject().activeSelf());
  EXPECT_TRUE(GameManager::Instance->_gameStarted);
}

TEST_F(HomeFlowTest, RestartClearsTheSavedRunAndTheBossStage) {
  GameData::SetSavedState(SavedState{10, 2, 300, 40}.ToJson());
  GameData::SetIsBossLevelActive(true);
  StartRun();
  // The boss stage lives both in the stored flag and in the running manager; both are set here
  // because the restart has to clear both.
  GameManager::Instance->_bossLevelActive = true;
  // Kept for comparing addresses only. The restart replaces the spawner, so this pointer must not
  // be followed afterwards.
  MeteorSpawner* before = GameManager::Instance->GetMeteorSpawner();
  Pause();
  ASSERT_EQ(Tap("PauseRestartButton"), ui::TapResult::Tapped);
  Run(0.5f);
  ASSERT_EQ(Current(), MenuType::Restart);
  Back();
  EXPECT_EQ(Current(), MenuType::Restart) << "the back key leaves the question alone";
  ASSERT_EQ(Tap("RestartYesButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Home);
  // The default "?" tells a key that is missing apart from one stored as empty, and empty is what
  // stands for no saved run.
  EXPECT_EQ(platform::Prefs::Current().GetString("SAVED_STATE", "?"), "");
  EXPECT_EQ(StoredInt("BOSS_LEVEL_ACTIVE"), 0);
  GameManager& gm = *GameManager::Instance;
  EXPECT_EQ(gm._currentLevel, 1);
  EXPECT_EQ(gm.currentLevelScore, 0);
  EXPECT_FALSE(gm._bossLevelActive);
  EXPECT_NE(gm.GetMeteorSpawner(), nullptr);
  EXPECT_NE(gm.GetMeteorSpawner(), before) << "a fresh spawner for level 1";
}

TEST_F(HomeFlowTest, TheBackKeyOnEachSmallScreen) {
  struct Case {
    MenuType open;
    MenuType after;
  };
  // Settings and the exit question close on the back key, whereas the stars and restart dialogs
  // stay until one of their buttons is pressed. On the home screen itself the key leaves the
  // player where they are.
  const Case cases[] = {{MenuType::Main, MenuType::Main},
                        {MenuType::Setting, MenuType::Main},
                        {MenuType::Exit, MenuType::Main},
                        {MenuType::NotEnoughStars, MenuType::NotEnoughStars},
                        {MenuType::Restart, MenuType::Restart}};
  for (const Case& c : cases) {
    SCOPED_TRACE(MenuTypeName(c.open));
    // A fresh load for each case clears away dialogs that the back key left open in the one
    // before.
    LoadGameplay();
    // The home screen is already open after the load, so that case opens nothing on top of it.
    if (c.open != MenuType::Main) Menus()->OpenMenu(c.open);
    Run(0.5f);
    Back();
    Run(0.5f);
    EXPECT_EQ(Current(), c.after);
  }
}

TEST_F(HomeFlowTest, NotEnoughStarsShowsTheBalance) {
  // The balance is set before the dialog opens, and the same number must appear in its sentence.
  GameData::SetStars(37);
  LoadGameplay();
  Menus()->OpenMenu(MenuType::NotEnoughStars);
  Run(0.5f);
  EXPECT_EQ(ui::EventSystem::Current()->FindElement("StarsText")->GetComponent<ui::Text>()->text, "You Have 37 Stars");
  ASSERT_EQ(Tap("NoEnoughStarsNoThanksButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Main);
}

}  // namespace
}  // namespace game::test
