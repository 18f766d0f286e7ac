#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/boss/BossTemplates.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/HealthHearts.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/meteors/WavePanelScript.h"
#include "game/outcome/ReviveMenu.h"
#include "game/progression/TankDataScriptable.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankTemplates.h"
#include "MenusTestSupport.h"
#include "platform/journal/Journal.h"
#include "support/TempFolder.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace {

using game::GameManager;
using game::MenuType;

class HudTest : public menustest::MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    game::TankTemplates::RegisterTemplates(world);
    world.Assemble([&] {
      gm = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
      gm->_tankDataScriptable = std::make_shared<game::TankDataScriptable>(tanks);
      cannon = world.CreateGameObject("Cannon")->AddComponent<game::Cannon>();
      gun = world.CreateGameObject("Missiles")->AddComponent<game::Missiles>();
    });
    BuildMenus();
    gm->_cannon = cannon;
    gm->_missiles = gun;
    hud = controller->GetMenuAs<game::GameMenu>(MenuType::Gameplay);
    ASSERT_NE(hud, nullptr);
  }
  // A run in progress at `level` with `target` meteors, the HUD open over home.
  void Play(int level, int target) {
    gm->_currentLevel = level;
    gm->BombForLevel = target;
    gm->BombDestroyed = 0;
    gm->_gameStarted = true;
    gm->_PlayerIsLiving = true;
    controller->SwitchMenu(MenuType::Gameplay);
    Frame();
  }
  void Kills(int n) {
    gm->BombDestroyed = n;
    game::EventHandler::InvokeUpdateLevelScore();
  }
  std::string Label() const { return hud->_presentLevel->text; }
  float Bar() const { return hud->_levelProgressBar->value(); }
  float BarMax() const { return hud->_levelProgressBar->maxValue(); }
  engine::Color BarTint() const {
    return hud->_levelProgressBar->fillRect->gameObject().GetComponent<ui::Image>()->color;
  }

  game::TankDataScriptable tanks{{game::TankProperties{}}};
  GameManager* gm = nullptr;
  game::Cannon* cannon = nullptr;
  game::Missiles* gun = nullptr;
  game::GameMenu* hud = nullptr;
};

TEST_F(HudTest, OrdinaryLevelCompletesOnTheLastKill) {
  Play(1, 20);
  EXPECT_EQ(Label(), "Lv. 1");
  EXPECT_EQ(Bar(), 0);
  EXPECT_EQ(BarMax(), 20);
  Kills(19);
  EXPECT_EQ(Bar(), 19);
  EXPECT_EQ(gm->_currentLevel, 1);
  Kills(20);
  EXPECT_EQ(gm->_currentLevel, 2);
  EXPECT_EQ(Label(), "Lv. 2");
  EXPECT_EQ(Bar(), 0);
}

TEST_F(HudTest, FifthLevelBecomesABossStageWithoutLevelUp) {
  Play(5, 20);
  const engine::Color themeTint = BarTint();
  EXPECT_NE(themeTint, game::GameMenu::kBossBarTint);
  Kills(20);
  EXPECT_EQ(gm->_currentLevel, 5);
  EXPECT_TRUE(gm->_bossLevelActive);
  EXPECT_EQ(Label(), "Evil Bombster");
  EXPECT_EQ(BarMax(), 1);
  EXPECT_EQ(Bar(), 1);
  EXPECT_EQ(BarTint(), game::GameMenu::kBossBarTint) << "the bar is the boss's health now";
  // Boss hits show the health left on the bar of maximum 1.
  gm->_currentBossHealthPercentage = 0.4f;
  game::EventHandler::InvokeUpdateLevelScore();
  EXPECT_FLOAT_EQ(Bar(), 0.4f);
  EXPECT_EQ(BarTint(), game::GameMenu::kBossBarTint);
  // The stage ends: the next progress update raises the level.
  gm->_bossLevelActive = false;
  game::EventHandler::InvokeBossLevelStarted(false);
  EXPECT_EQ(gm->_currentLevel, 6);
  EXPECT_EQ(Label(), "Lv. 6");
  EXPECT_EQ(BarTint(), themeTint) << "back to the theme's tint";
}

// The boss's own drops reset the level counters to 0 (a boss batch has no kill target),
// so the stage's end finds a target of 0: the won stage still clears the fifth level.
TEST_F(HudTest, WonBossStageClearsTheFifthLevelAfterItsDropsResetTheCounters) {
  Play(5, 12);
  Kills(12);
  ASSERT_TRUE(gm->_bossLevelActive);
  gm->BombForLevel = 0;
  gm->BombDestroyed = 0;
  game::EventHandler::InvokeUpdateLevelScore();
  EXPECT_EQ(gm->_currentLevel, 5);
  gm->_bossLevelActive = false;
  game::EventHandler::InvokeBossLevelStarted(false);
  EXPECT_EQ(gm->_currentLevel, 6);
  EXPECT_EQ(Label(), "Lv. 6");
  // An empty level that no boss stage preceded still never clears.
  Kills(0);
  EXPECT_EQ(gm->_currentLevel, 6);
}

// The last kill lands while the tank is dead (bullets still in flight): the level-up
// waits, and happens once the tank lives again, instead of being lost.
TEST_F(HudTest, LastKillWhileTankIsDeadCompletesAfterRevive) {
  Play(3, 10);
  gm->_PlayerIsLiving = false;
  Kills(10);
  EXPECT_EQ(gm->_currentLevel, 3);
  EXPECT_EQ(Bar(), 10);
  Frame();
  EXPECT_EQ(gm->_currentLevel, 3);
  gm->_PlayerIsLiving = true;
  Frame();
  EXPECT_EQ(gm->_currentLevel, 4);
  EXPECT_EQ(Label(), "Lv. 4");
  Frame();
  EXPECT_EQ(gm->_currentLevel, 4);
}

// The back key during play: nothing during a tutorial; while the level-complete screen
// is still up under the HUD, that screen's own back; otherwise the in-game settings.
TEST_F(HudTest, BackKeyDuringPlay) {
  Play(1, 20);
  controller->backBtnDisabled = false;
  int completeBacks = 0;
  game::Menu* complete = controller->GetMenu(MenuType::LevelComplete);
  ASSERT_NE(complete, nullptr);
  complete->backAction = [&completeBacks] { ++completeBacks; };

  gm->tutorialIsActive = true;
  Back();
  Frame();  // the key goes up
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Gameplay);
  gm->tutorialIsActive = false;

  complete->gameObject().SetActive(true);
  Back();
  Frame();  // the key goes up
  EXPECT_EQ(completeBacks, 1);
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Gameplay);
  complete->gameObject().SetActive(false);

  Back();
  Frame();  // the key goes up
  EXPECT_EQ(completeBacks, 1);
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Home);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

struct BarCase {
  int target;
  int destroyed;
  float value;
  float max;
  int levelAfter;
};

class ProgressBarTable : public HudTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTable, ShowsKillsOverTarget) {
  const BarCase c = GetParam();
  Play(2, c.target);
  Kills(c.destroyed);
  EXPECT_FLOAT_EQ(Bar(), c.value);
  EXPECT_FLOAT_EQ(BarMax(), c.max);
  EXPECT_EQ(gm->_currentLevel, c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Values, ProgressBarTable,
                         ::testing::Values(BarCase{0, 0, 0, 1, 2},     // no meteors: empty, never cleared
                                           BarCase{0, 3, 0, 1, 2},     // kills without a target stay 0
                                           BarCase{8, 4, 4, 8, 2},     // half way
                                           BarCase{8, 12, 0, 8, 3}));  // past the target: cleared, bar reset

TEST_F(HudTest, HalfSpeedWithoutAFingerFullSpeedWithOne) {
  Play(1, 20);
  gun->_canFire = true;
  Frame();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  platform::Input::InjectPointer(platform::PointerPhase::Down, 540, 300);
  Frames(2);
  EXPECT_TRUE(cannon->_isMoving);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  platform::Input::InjectPointer(platform::PointerPhase::Up, 540, 300);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // The in-game settings stop time and are current: the rule leaves it alone.
  hud->OnSettingBtnPresssed();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Home);
  platform::Input::InjectPointer(platform::PointerPhase::Down, 540, 300);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

// Without a finger only full speed is halved: any other scale (a pause's 0, or a
// slow motion someone else set) is left alone; a finger brings any scale back to 1.
struct HalfSpeedCase {
  float before;
  bool finger;
  float after;
};
std::ostream& operator<<(std::ostream& o, const HalfSpeedCase& c) {
  return o << "scale " << c.before << (c.finger ? " with" : " without") << " a finger";
}

class HalfSpeedTable : public HudTest, public ::testing::WithParamInterface<HalfSpeedCase> {};

TEST_P(HalfSpeedTable, OnlyFullSpeedIsHalvedWithoutAFinger) {
  const HalfSpeedCase c = GetParam();
  Play(1, 20);
  gun->_canFire = true;
  if (c.finger) {
    platform::Input::InjectPointer(platform::PointerPhase::Down, 540, 300);
    Frame();
  }
  engine::Time::SetTimeScale(c.before);
  Frame();
  EXPECT_EQ(engine::Time::timeScale(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Values, HalfSpeedTable,
                         ::testing::Values(HalfSpeedCase{1, false, 0.5f}, HalfSpeedCase{0.25f, false, 0.25f},
                                           HalfSpeedCase{0.75f, false, 0.75f}, HalfSpeedCase{0, false, 0},
                                           HalfSpeedCase{0.25f, true, 1}, HalfSpeedCase{0.5f, true, 1}));

// The wave panel: 2 waves up to level 10, 4 from 11 to 20, 6 from 21; boundaries are
// whole-number shares of the kill target. completed -1: the panel stays hidden.
struct WaveCase {
  int level;
  int target;
  int destroyed;  // -1: the level's start
  int total;
  int completed;
};
std::ostream& operator<<(std::ostream& o, const WaveCase& c) {
  return o << "level " << c.level << ", " << c.destroyed << " of " << c.target;
}

class WaveTable : public HudTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveTable, ShowsTheWaveAtTheLevelStartAndOnItsBoundaries) {
  const WaveCase c = GetParam();
  game::RcPrefData::SetShowWaves(true);
  game::WavePanelScript* panel = hud->_wavePanelScript.get();
  ASSERT_NE(panel, nullptr);
  Play(c.level, c.target);  // the HUD's enable announces the level's start
  if (c.destroyed >= 0) {
    panel->gameObject().SetActive(false);
    panel->totalWaves = panel->completedWaves = -1;
    gm->BombDestroyed = c.destroyed;
    hud->CheckForWaveCompletePanel(false);
  }
  const bool shown = c.completed >= 0;
  EXPECT_EQ(panel->gameObject().activeSelf(), shown);
  if (shown) {
    EXPECT_EQ(panel->totalWaves, c.total);
    EXPECT_EQ(panel->completedWaves, c.completed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, WaveTable,
    ::testing::Values(WaveCase{1, 20, -1, 2, 0}, WaveCase{10, 20, -1, 2, 0},   // two waves up to level 10
                      WaveCase{11, 20, -1, 4, 0}, WaveCase{20, 20, -1, 4, 0},  // four from 11 to 20
                      WaveCase{21, 20, -1, 6, 0}, WaveCase{40, 20, -1, 6, 0},  // six from 21
                      WaveCase{8, 21, 10, 2, 1},    // 21 / 2 = 10 in whole numbers
                      WaveCase{8, 21, 11, 2, -1},   // not a boundary
                      WaveCase{10, 20, 10, 2, 1},   // the last two-wave level
                      WaveCase{11, 20, 5, 4, 1},    // the first four-wave level: q = 5
                      WaveCase{15, 40, 10, 4, 1}, WaveCase{15, 40, 20, 4, 2}, WaveCase{15, 40, 30, 4, 3},
                      WaveCase{15, 42, 20, 4, 2},   // q = 10, not 10.5
                      WaveCase{15, 40, 40, 4, -1},  // the level's end is no wave of its own
                      WaveCase{20, 20, 15, 4, 3},   // the last four-wave level
                      WaveCase{21, 18, 3, 6, 1},    // the first six-wave level: q = 3
                      WaveCase{25, 60, 50, 6, 5}, WaveCase{25, 63, 30, 6, 3},  // q = 10 of 63
                      WaveCase{25, 60, 60, 6, -1}));

// The touch area gets the finger through the UI event system and drives the gun and
// the tank; lifting the last finger stops them.
TEST_F(HudTest, TouchAreaDrivesTankAndGun) {
  Play(1, 20);
  platform::Input::InjectPointer(platform::PointerPhase::Down, 540, 400);
  Frames(2);
  EXPECT_TRUE(gun->touchDownOn);
  EXPECT_TRUE(cannon->canMove);
  EXPECT_FALSE(hud->handMovementOverlay->activeSelf());
  platform::Input::InjectPointer(platform::PointerPhase::Up, 540, 400);
  Frames(2);
  EXPECT_FALSE(gun->touchDownOn);
  EXPECT_FALSE(cannon->canMove);
}

// The HUD's level events go to the analytics service: started_lv_N when the HUD opens
// (levels 1 to 25), then the level event after a clear, with the star balance.
struct LevelEventCase {
  int level;
  bool bossJustDefeated;
  std::vector<std::string> events;
};

class LevelEventTable : public HudTest, public ::testing::WithParamInterface<LevelEventCase> {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    std::string error;
    ASSERT_TRUE(platform::Journal::Open(file_, error)) << error;
  }
  void TearDown() override {
    platform::Journal::Close();
    HudTest::TearDown();
  }
  // Names of the level events journalled so far; each carried coin_count = `stars`.
  std::vector<std::string> LevelEvents(int stars) const {
    std::vector<std::string> names;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
      const platform::Json j = platform::Json::parse(line);
      if (j["type"] != "analytics") continue;
      const std::string name = j["name"].get<std::string>();
      if (name.rfind("lv_", 0) != 0 && name.rfind("started_lv_", 0) != 0 && name.rfind("boss_completed_after_", 0) != 0)
        continue;
      names.push_back(name);
      EXPECT_EQ(j["params"]["coin_count"], stars) << name;
    }
    return names;
  }

 private:
  // Each case in a folder of its own: the cases run side by side in separate processes.
  testing_support::TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / "hud_level_events.jsonl";
};

TEST_P(LevelEventTable, ReachTheAnalyticsService) {
  const LevelEventCase c = GetParam();
  game::GameData::SetStars(7);
  gm->bossJustDefeated = c.bossJustDefeated;
  Play(c.level, 10);
  Kills(10);
  EXPECT_EQ(LevelEvents(7), c.events);
  EXPECT_FALSE(c.bossJustDefeated && gm->bossJustDefeated);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LevelEventTable,
    ::testing::Values(LevelEventCase{1, false, {"started_lv_1", "lv_2"}},                 // level read after the level-up
                      LevelEventCase{5, false, {"started_lv_5", "lv_6"}},                 // boss stage: level + 1
                      LevelEventCase{6, true, {"started_lv_6", "boss_completed_after_6"}},  // instead of lv_7
                      LevelEventCase{29, false, {"lv_30"}},                               // named milestone
                      LevelEventCase{31, false, {}}));                                    // 32: nothing

// The boss stage's way in and out with a real spawner and helicopter.
class BossFlowTest : public HudTest {
 protected:
  void SetUp() override {
    game::RegisterMeteorTemplates(world);
    game::BossTemplates::RegisterTemplates(world);
    HudTest::SetUp();
  }
};

// Counts WinSeqStarted raises with false while enabled.
class WinSeqListener : public engine::Behaviour {
 public:
  int endedRaised = 0;
  void OnEnable() override { game::EventHandler::WinSeqStarted.Subscribe(this, &WinSeqListener::Heard); }
  void OnDisable() override { game::EventHandler::WinSeqStarted.Unsubscribe(this, &WinSeqListener::Heard); }
  void Heard(bool running) {
    if (!running) ++endedRaised;
  }
};

// Continuing from the boss-won screen ends the celebration, so the next level's meteors
// are released, the gun may fire and time runs again.
TEST_F(BossFlowTest, ContinueEndsTheCelebrationAndTheNextLevelsMeteorsFall) {
  auto* ended = world.CreateGameObject("listener")->AddComponent<WinSeqListener>();
  Play(6, 0);
  // Where the celebration leaves the run: the sequence flag up, the gun held, time
  // stopped, the boss-won screen over the HUD.
  gm->_bossDefeatedSequenceRunning = true;
  gun->SetCanFire(false);
  engine::Time::SetTimeScale(0);
  controller->OpenMenu(MenuType::CompleteStage);
  Frame();
  auto* screen = controller->GetMenuAs<game::PlaceholderMenu>(MenuType::CompleteStage);
  ASSERT_NE(screen, nullptr);
  screen->ClosePressed();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Frame();
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Gameplay);
  EXPECT_FALSE(gm->_bossDefeatedSequenceRunning);
  EXPECT_TRUE(gm->_PlayerIsLiving);
  EXPECT_TRUE(gun->_canFire);
  EXPECT_EQ(ended->endedRaised, 1);
  game::MeteorSpawner* spawner = game::MeteorSpawner::Instance;
  ASSERT_NE(spawner, nullptr);
  ASSERT_GT(gm->BombForLevel, 0);
  // The first touch of the level starts the release (the go-home switch is on).
  platform::Input::InjectPointer(platform::PointerPhase::Down, 540, 400);
  Frames(2);
  for (int i = 0; i < 10 * 60 && gm->ActiveMeteors.empty(); ++i) Frame();
  EXPECT_FALSE(gm->ActiveMeteors.empty());
  EXPECT_TRUE(spawner->meteorSpawnerActive);
}

// A run given up during a boss stage reloads the scene; the stage the level-complete
// screen left pending resumes when play is pressed at home: no level meteors, and the
// helicopter comes after its delay.
TEST_F(BossFlowTest, PlayFromHomeResumesAPendingBossStage) {
  game::GameData::SetIsBossLevelActive(true);
  gm->_currentLevel = 5;
  auto* home = controller->GetMenuAs<game::MainMenu>(MenuType::Main);
  ASSERT_NE(home, nullptr);
  home->StartGame();
  Frames(45);  // the home screen slides away for 0.7 s before the run starts
  EXPECT_EQ(controller->GetCurrentMenu(), MenuType::Gameplay);
  EXPECT_TRUE(gm->_bossLevelActive);
  EXPECT_EQ(Label(), "Evil Bombster");
  game::MeteorSpawner* spawner = game::MeteorSpawner::Instance;
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->enemy.get(), nullptr);
  // The first touch releases no level meteors during a boss stage.
  hud->TouchAreaPressed();
  Frames(2);
  EXPECT_FALSE(spawner->meteorSpawnerActive);
  // max(6, 10 - 0.1 x 5) = 9.5 s of game time; without a finger the game runs at half
  // speed, so give it 20 s on the clock.
  for (int i = 0; i < 20 * 60 && !spawner->enemy->activeSelf(); ++i) Frame();
  EXPECT_TRUE(spawner->enemy->activeSelf());
}

// The revive screen's ad button unlocks 7 s of real time after the HUD opens, also while
// the game is paused (time scale 0).
class HudWithReviveTest : public HudTest {
 protected:
  void SetUp() override {
    game::MenuScreens::SetFactory(MenuType::Revive, [](engine::GameObject& canvasRoot) -> game::Menu* {
      ui::RectTransform* rt = ui::UIFactory::CreateElement(canvasRoot, "ReviveScreen");
      auto* revive = rt->gameObject().AddComponent<game::ReviveMenu>();
      revive->_type = MenuType::Revive;
      return revive;
    });
    HudTest::SetUp();
  }
  void TearDown() override {
    HudTest::TearDown();
    game::MenuScreens::SetFactory(MenuType::Revive, {});
  }
};

TEST_F(HudWithReviveTest, ReviveVideoUnlocksAfterSevenRealSeconds) {
  auto* revive = controller->GetMenuAs<game::ReviveMenu>(MenuType::Revive);
  ASSERT_NE(revive, nullptr);
  Play(1, 20);
  hud->OnSettingBtnPresssed();
  ASSERT_EQ(engine::Time::timeScale(), 0);
  Frames(6 * 60);
  EXPECT_FALSE(revive->reviveWithVid);
  Frames(65);
  EXPECT_TRUE(revive->reviveWithVid);
}

// The medal reward: a negative remote amount uses the default, the balance saturates at
// the 32-bit limit, and the callback runs after the counter's three waits (real time).
TEST_F(HudTest, MedalRewardAddsWithSaturationThenCallsBack) {
  struct Case {
    int before, remote, after;
  };
  const Case cases[] = {{10, 1, 11},
                        {10, -5, 10 + game::GameMenu::kDefaultMedalsReward},
                        {0, -1, 50},       // the stored default of the remote amount
                        {0, 200000, 50},   // absurdly many: the default too
                        {INT32_MAX - 10, 50, INT32_MAX}};
  Play(1, 20);
  for (const Case& c : cases) {
    game::GameData::SetMedals(c.before);
    game::RcPrefData::SetMedalsRewardCount(c.remote);
    bool called = false;
    hud->StartCollectingMeds([&called] { called = true; });
    Frame();
    EXPECT_EQ(game::GameData::Medals(), c.after) << c.before << " + " << c.remote;
    Frames(150);  // 2.5 s: still in the last wait
    EXPECT_FALSE(called);
    Frames(12);
    EXPECT_TRUE(called);
  }
}

TEST_F(HudTest, HeartsFollowTheHealthBar) {
  Play(1, 20);
  hud->UpdateCannonHealthBar(2);
  Frame();
  EXPECT_EQ(hud->_cannonHealthBar->value(), 2);
  EXPECT_EQ(game::HealthHearts::FullHearts(2, 3, 5), 2);
  EXPECT_EQ(game::HealthHearts::FullHearts(0, 3, 5), 0);
  EXPECT_EQ(game::HealthHearts::FullHearts(1, 20, 5), 1);   // any health left shows a heart
  EXPECT_EQ(game::HealthHearts::FullHearts(20, 20, 5), 5);
  EXPECT_EQ(game::HealthHearts::FullHearts(3, 0, 5), 0);
}

// The hearts show the health the session plays with: a stored maximum of 0 or less
// starts the run with the default 2 hit points, and the row must draw those two.
TEST_F(HudTest, HeartsDrawTheSessionsBoundCheckedMaximum) {
  struct Case {
    int stored;
    int hearts;  // shown, all of them full
  };
  const Case cases[] = {{3, 3}, {0, 2}, {-4, 2}, {1, 1}};
  Play(1, 20);
  auto* row = hud->_tankHealth->gameObject().GetComponent<game::HealthHearts>();
  ASSERT_NE(row, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    game::GameData::SetHealth(c.stored);
    gm->ResetHealth();
    hud->UpdateCannonHealthBar(gm->_cannonHealth);
    Frame();
    EXPECT_EQ(gm->_cannonHealth, c.hearts);
    EXPECT_EQ(hud->_cannonHealthBar->maxValue(), c.hearts);
    int shown = 0, full = 0;
    for (const auto& heart : row->hearts) {
      if (!heart->gameObject().activeSelf()) continue;
      ++shown;
      if (heart->color.a == 1.0f) ++full;
    }
    EXPECT_EQ(shown, c.hearts);
    EXPECT_EQ(full, c.hearts);
  }
}

}  // namespace
