/*
 * Drives the session manager through pickups, hits, revivals, level rises and boss stages, and
 * through good and broken stored data. A test first writes the stored values and documents it
 * needs, because Create already reads them; then it usually calls StartGame, feeds in events and
 * moves the clock with Run. Results are read from the manager's fields, from GameData and
 * SavedState, and from the recorder installed as SessionLinks. The time scale is shared state
 * outside the fixture, and several tests change it or check that the session did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CrashReporter.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/progression/TankDataScriptable.h"
#include "game/session/BombDataObject.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/SavedState.h"
#include "game/session/SessionLinks.h"
#include "support/FreshGame.h"

namespace {

using game::GameData;
using game::GameManager;
using game::PowerupType;
using game::RcPrefData;
using game::SessionScreen;
using game::TaskIds;

// Stands in for the tank, gun, HUD and menus: records what the session asks.
struct Recorder : game::SessionLinks {
  // An input as well as a record: a test sets it to 5 to put the gun at its full spread before a
  // pickup.
  int missileCount = 1;
  std::vector<std::string> tankTexts;
  std::vector<SessionScreen> screens;
  std::vector<TaskIds> tasks;
  std::vector<game::TankUpgradeType> offers;
  bool shield = false;
  // Counts switching off as well as on, so 0 shows that the session left the gun alone.
  int powerMissileCalls = 0;

  void SetCannonShield(GameManager&, bool on) override { shield = on; }
  void ShowTankText(GameManager&, const char* t) override { tankTexts.emplace_back(t); }
  void EnablePowerMissiles(GameManager&, bool on) override {
    ++powerMissileCalls;
    // Starting from 1, four calls reach 5 and a fifth changes nothing; switching off goes straight
    // back to 1.
    missileCount = on ? std::min(missileCount + 1, 5) : 1;
  }
  int GetMissileCount(GameManager&) override { return missileCount; }
  void OpenScreen(SessionScreen s) override { screens.push_back(s); }
  void SetTankUpgradeType(game::TankUpgradeType t) override { offers.push_back(t); }
  void UpdateTask(TaskIds id) override { tasks.push_back(id); }
};

struct LevelScoreCounter : engine::Behaviour {
  int raised = 0;
  void OnEnable() override { game::EventHandler::UpdateLevelScore.Subscribe(this, &LevelScoreCounter::Count); }
  void OnDisable() override { game::EventHandler::UpdateLevelScore.Unsubscribe(this, &LevelScoreCounter::Count); }
  void Count() { ++raised; }
};

// A file that cannot be opened yields an empty string, so look at the path here when a test finds
// its fixture data missing.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/game/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameManagerTest : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    game::SessionLinks::Install(&links);
    RcPrefData::SetTutorialEnabled(false);
  }
  // The recorder is a member of the fixture, so the installed pointer has to be taken out before
  // the fixture is destroyed.
  void TearDown() override { game::SessionLinks::Install(nullptr); }

  GameManager* Create(const char* name = "GameManager") {
    GameManager* gm = nullptr;
    // The tank data is assigned in the same Assemble call that adds the component. The manager
    // returned has already read its stored values: some tests check them without running a step.
    world.Assemble([&] {
      gm = world.CreateGameObject(name)->AddComponent<GameManager>();
      gm->_tankDataScriptable = std::make_shared<game::TankDataScriptable>(tanks);
    });
    return gm;
  }
  void Run(float seconds) {
    // The margin keeps small rounding errors in t from adding a step: Run(0.1f) makes 5 steps, the
    // last with t near 0.08. The seconds are clock time; game time is that multiplied by the time
    // scale.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) world.Step(0.02f);
  }
  bool Opened(SessionScreen s) const {
    // Searches everything opened so far, so a test that waits for the same screen again has to
    // clear the list first.
    return std::find(links.screens.begin(), links.screens.end(), s) != links.screens.end();
  }

  // Declared before world and so destroyed after it, since members go in reverse order: the
  // managers are gone before the recorder is.
  Recorder links;
  // A single tank, so 0 is the only valid tank index in these tests.
  game::TankDataScriptable tanks{{game::TankProperties{}}};
  engine::World world;
};

TEST_F(GameManagerTest, SecondSessionDestroysItself) {
  GameManager* first = Create("first");
  Create("second");
  world.Step(0.02f);
  EXPECT_EQ(GameManager::Instance, first);
  EXPECT_EQ(world.Find("second"), nullptr);
  EXPECT_EQ(first->layers.size(), 1u);
}

TEST_F(GameManagerTest, ShieldPickupsStackTheirDurations) {
  GameData::SetShieldTime(7);
  GameManager* gm = Create();
  gm->StartGame();
  // Two pickups of 7 s give 14 s counted from the first, although the second comes at 3 s. A timer
  // that merely restarted would end at 3 + 7 = 10 s and fail the check at 13.8 s.
  gm->ApplyPowerup(PowerupType::Shield);
  Run(3);
  gm->ApplyPowerup(PowerupType::Shield);
  Run(10.8f);  // 13.8 s after the first pickup
  EXPECT_TRUE(gm->ShieldPowerup);
  EXPECT_TRUE(links.shield);
  Run(0.4f);  // 14.2 s
  EXPECT_FALSE(gm->ShieldPowerup);
  EXPECT_FALSE(links.shield);
  EXPECT_EQ(links.tankTexts, (std::vector<std::string>{"SHIELD", "SHIELD"}));
}

TEST_F(GameManagerTest, PowerMissilesAtFullSpreadOnlyExtendTheTimer) {
  GameData::SetBulletTime(8);
  GameManager* gm = Create();
  gm->StartGame();
  // At the full spread the pickup still puts its 8 s on the timer, but it neither calls the gun
  // nor sets the powerMissile flag.
  links.missileCount = 5;
  gm->ApplyPowerup(PowerupType::powerMissiles);
  EXPECT_FLOAT_EQ(gm->_missileDeltaTime, 8.0f);
  EXPECT_EQ(links.powerMissileCalls, 0);
  EXPECT_FALSE(gm->powerMissile);
}

// The all-powerups task advances after any pickup that leaves all three running, but
// not after a power-missiles pickup at the full spread, which only extends its timer.
TEST_F(GameManagerTest, AllPowerupsTogetherTaskSkipsTheFullSpreadPickup) {
  GameManager* gm = Create();
  gm->StartGame();
  // A count and not a yes or no, because each qualifying pickup reports the task again.
  const auto together = [&] {
    return std::count(links.tasks.begin(), links.tasks.end(), TaskIds::USE_ALL_POWER_UPS_TOGETHER_AT_A_TIME);
  };
  gm->ApplyPowerup(PowerupType::Shield);
  gm->ApplyPowerup(PowerupType::freeze);
  EXPECT_EQ(together(), 0);
  gm->ApplyPowerup(PowerupType::powerMissiles);
  EXPECT_EQ(together(), 1);
  gm->ApplyPowerup(PowerupType::health);  // any kind re-checks
  EXPECT_EQ(together(), 2);
  links.missileCount = 5;
  gm->ApplyPowerup(PowerupType::powerMissiles);
  EXPECT_EQ(together(), 2);
  gm->ApplyPowerup(PowerupType::Shield);
  EXPECT_EQ(together(), 3);
}

TEST_F(GameManagerTest, HealthPickupAtFullHealthChangesNothing) {
  GameData::SetHealth(3);
  GameManager* gm = Create();
  gm->StartGame();
  gm->ApplyPowerup(PowerupType::health);
  EXPECT_EQ(gm->_cannonHealth, 3);
  // The hit takes 3 down to 2, so this time the pickup has a point to restore.
  gm->DecreaseCannonHealth();
  gm->ApplyPowerup(PowerupType::health);
  EXPECT_EQ(gm->_cannonHealth, 3);
  EXPECT_EQ(links.tankTexts, (std::vector<std::string>{"HP Full", "HP +1"}));
}

TEST_F(GameManagerTest, FreezeAndShieldProtectFromRocksButFreezeNotFromTheBomb) {
  GameData::SetHealth(4);
  GameManager* gm = Create();
  gm->StartGame();
  gm->ApplyPowerup(PowerupType::freeze);
  gm->DecreaseCannonHealth();
  EXPECT_EQ(gm->_cannonHealth, 4);
  // Freeze is still running: it kept the rock hit out, yet the bomb takes a point, 4 to 3.
  gm->ApplyPowerup(PowerupType::bomb);
  EXPECT_EQ(gm->_cannonHealth, 3);
  // Ends the freeze, so that only the shield can be what blocks the next two hits.
  gm->ResetPowerup();
  gm->ApplyPowerup(PowerupType::Shield);
  gm->DecreaseCannonHealth();
  gm->DecreaseCannonHealthByBomb();
  EXPECT_EQ(gm->_cannonHealth, 3);
}

TEST_F(GameManagerTest, PowerupsAreIgnoredWhileTheTankIsDead) {
  GameManager* gm = Create();
  gm->ApplyPowerup(PowerupType::Shield);  // no run started: not living
  EXPECT_FALSE(gm->ShieldPowerup);
}

TEST_F(GameManagerTest, LevelCompleteTimingAroundAFifthLevel) {
  // The record holds the level, the health, the score and a fourth value that stays 0 here. Level
  // 5 is then cleared twice: for its rocks, which keeps the number at 5, and for its boss, which
  // raises it to 6.
  game::SavedState{4, 2, 0, 0}.Save();
  GameManager* gm = Create();
  gm->StartGame();

  gm->LevelupReached();  // level 4 cleared
  EXPECT_EQ(gm->_currentLevel, 5);
  EXPECT_EQ(game::SavedState::Load().level, 5);
  // The level rises and is saved at once; only the screen waits, and it must open between 0.5 s
  // and 0.7 s after the clear.
  Run(0.5f);
  EXPECT_FALSE(Opened(SessionScreen::LevelComplete));
  Run(0.2f);
  EXPECT_TRUE(Opened(SessionScreen::LevelComplete));

  links.screens.clear();
  gm->_bossLevelActive = true;  // level 5's rocks cleared: the HUD marks the boss stage
  gm->LevelupReached();
  EXPECT_EQ(gm->_currentLevel, 5);
  Run(0.7f);
  EXPECT_TRUE(Opened(SessionScreen::LevelComplete));

  links.screens.clear();
  gm->_bossLevelActive = false;  // boss destroyed
  gm->LevelupReached();
  EXPECT_EQ(gm->_currentLevel, 6);
  // The list was emptied before the boss win, so nothing but that win could have opened the screen
  // in this second.
  Run(1.0f);
  EXPECT_FALSE(Opened(SessionScreen::LevelComplete));
}

struct BossStageCounter : engine::Behaviour {
  int started = 0;
  void OnEnable() override { game::EventHandler::BossLevelStarted.Subscribe(this, &BossStageCounter::Count); }
  void OnDisable() override { game::EventHandler::BossLevelStarted.Unsubscribe(this, &BossStageCounter::Count); }
  // A raise with false is left out, so the number tells how often the stage was announced as
  // starting.
  void Count(bool on) { started += on ? 1 : 0; }
};

// The HUD's progress update: the session decides the step and applies it.
TEST_F(GameManagerTest, LevelProgressStepsStartTheBossStageOrRaiseTheLevel) {
  struct Case {
    const char* name;
    int level;
    int target, kills;
    bool startFromHome, bossStagePlayed;
    game::LevelStep step;
    int levelAfter;
    bool stageActive;
    int announced;  // BossLevelStarted(true) raised
  };
  // The entered and the owed row both switch the stage on, but only the owed one announces it at
  // once, and it does so with 2 of 10 kills, short of the target. In the won row bossStagePlayed
  // is set, so level 5 rises to 6 instead of entering its stage again.
  const Case cases[] = {
      {"in progress", 3, 10, 4, true, false, game::LevelStep::InProgress, 3, false, 0},
      {"cleared", 3, 10, 10, true, false, game::LevelStep::LevelUp, 4, false, 0},
      // The helicopter comes when play resumes after the level-complete screen.
      {"fifth level cleared", 5, 10, 10, false, false, game::LevelStep::BossStageEntered, 5, true, 0},
      {"stage won", 5, 0, 0, false, true, game::LevelStep::LevelUp, 6, false, 0},
      // Back after a fifth level whose stage never ran: the helicopter is called at once.
      {"stage owed", 6, 10, 2, false, false, game::LevelStep::BossStageStarts, 6, true, 1},
  };
  for (const Case& c : cases) {
    game::SavedState{c.level, 2, 0, 0}.Save();
    GameManager* gm = Create();
    BossStageCounter* counter = nullptr;
    world.Assemble([&] { counter = world.CreateGameObject("counter")->AddComponent<BossStageCounter>(); });
    gm->StartGame();
    // Written after StartGame, so the row's numbers hold whatever the start has put there.
    gm->BombForLevel = c.target;
    gm->BombDestroyed = c.kills;
    const game::LevelDecision d = gm->AdvanceLevelProgress(c.startFromHome, c.bossStagePlayed);
    EXPECT_EQ(d.step, c.step) << c.name;
    EXPECT_EQ(gm->_currentLevel, c.levelAfter) << c.name;
    EXPECT_EQ(gm->_bossLevelActive, c.stageActive) << c.name;
    EXPECT_EQ(counter->started, c.announced) << c.name;
    // A manager created while another lives destroys itself, so each row removes its own before
    // the next Create.
    world.DestroyImmediate(&gm->gameObject());
    world.DestroyImmediate(&counter->gameObject());
  }
}

// A level cleared into its boss stage keeps the level and leaves the saved run alone:
// the record is written when the level rises.
TEST_F(GameManagerTest, LevelUpIntoTheBossStageSavesNothing) {
  game::SavedState{5, 3, 400, 0}.Save();
  GameManager* gm = Create();
  gm->StartGame();
  // Health 1 and 1000 more points differ from the stored 3 and 400, so an unwanted save would show
  // in both values.
  gm->_cannonHealth = 1;
  gm->AddToCurrentScore(1000);
  gm->_bossLevelActive = true;
  gm->LevelupReached();
  const game::SavedState saved = game::SavedState::Load();
  EXPECT_EQ(saved.level, 5);
  EXPECT_EQ(saved.health, 3);
  EXPECT_EQ(saved.score, 400);
  // With the stage over, the same call raises the level and writes the record, now with the
  // current health of 1.
  gm->_bossLevelActive = false;
  gm->LevelupReached();
  EXPECT_EQ(game::SavedState::Load().level, 6);
  EXPECT_EQ(game::SavedState::Load().health, 1);
}

// The level-complete delay and the powerup timers are game time: at half speed they
// take twice as long on the clock, and they stand still while time is stopped.
TEST_F(GameManagerTest, LevelCompleteDelayAndPowerupTimersRunOnGameTime) {
  GameData::SetShieldTime(4);
  game::SavedState{2, 2, 0, 0}.Save();
  GameManager* gm = Create();
  gm->StartGame();
  engine::Time::SetTimeScale(0.5f);
  gm->ApplyPowerup(PowerupType::Shield);
  gm->LevelupReached();
  Run(1.1f);  // 0.55 s of game time
  EXPECT_FALSE(Opened(SessionScreen::LevelComplete));
  // 1.3 s on the clock make 0.65 s of game time, past the delay that 0.55 s had not reached.
  Run(0.2f);
  EXPECT_TRUE(Opened(SessionScreen::LevelComplete));
  Run(6.4f);  // 3.85 s of game time in all
  EXPECT_TRUE(gm->ShieldPowerup);
  engine::Time::SetTimeScale(0);
  // Stopped time adds nothing to the 3.85 s, so the 4 s shield outlasts 5 s on the clock.
  Run(5);
  EXPECT_TRUE(gm->ShieldPowerup);
  engine::Time::SetTimeScale(0.5f);
  // At half speed this adds 0.3 s, which makes 4.15 s and ends the shield.
  Run(0.6f);
  EXPECT_FALSE(gm->ShieldPowerup);
  engine::Time::SetTimeScale(1);
}

// While a mid-level screen is up the session's timers hold: a shield outlasts its
// duration on the clock and the boss stage's time does not grow.
TEST_F(GameManagerTest, MidLevelScreenHoldsThePowerupTimers) {
  GameData::SetShieldTime(2);
  GameManager* gm = Create();
  gm->StartGame();
  gm->ApplyPowerup(PowerupType::Shield);
  gm->_bossLevelActive = true;
  // Uses about 1 s of the 2 s shield. The held 5 s add nothing, so 0.9 s more makes 1.9 s with the
  // shield still up, and a further 0.2 s makes 2.1 s and ends it.
  Run(1);
  const float bossTime = gm->BossLevelTime;
  EXPECT_GT(bossTime, 0.9f);
  gm->midLevelScreenOn = true;
  Run(5);
  EXPECT_TRUE(gm->ShieldPowerup);
  EXPECT_TRUE(links.shield);
  EXPECT_FLOAT_EQ(gm->BossLevelTime, bossTime);
  gm->midLevelScreenOn = false;
  Run(0.9f);
  EXPECT_TRUE(gm->ShieldPowerup);
  Run(0.2f);
  EXPECT_FALSE(gm->ShieldPowerup);
  EXPECT_FALSE(links.shield);
}

TEST_F(GameManagerTest, AutoFireRateUpgradeOncePerLevelRise) {
  RcPrefData::SetAutoLevelUpgradeFireRate(R"({"upgradeAtLevel": 5, "bulletLevelsToUpgrade": 2})");
  GameData::SetBulletSpeed(1.5f);
  game::SavedState{9, 2, 0, 0}.Save();
  GameManager* gm = Create();
  gm->StartGame();
  // The new level decides: 10 is a multiple of 5, so two bullet levels are granted and the speed
  // goes from 1.5 to 2.5, 0.5 for each.
  gm->LevelupReached();  // 9 -> 10
  EXPECT_FLOAT_EQ(GameData::BulletSpeed(), 2.5f);
  gm->_bossLevelActive = true;  // level 10 reaches LevelupReached again without rising
  gm->LevelupReached();
  EXPECT_FLOAT_EQ(GameData::BulletSpeed(), 2.5f);
  gm->_bossLevelActive = false;
  gm->LevelupReached();  // 11: not a multiple
  EXPECT_FLOAT_EQ(GameData::BulletSpeed(), 2.5f);
}

TEST_F(GameManagerTest, BrokenAutoUpgradeDocumentIsReportedAndOff) {
  engine::CrashReporter::ClearEntries();
  RcPrefData::SetAutoLevelUpgradeFireRate("{oops");
  GameManager* gm = Create();
  // The document is read during Create. Text that does not parse leaves the optional empty, which
  // keeps the feature off while the session goes on.
  EXPECT_FALSE(gm->_autoUpgradeData.has_value());
  EXPECT_FALSE(engine::CrashReporter::Entries().empty());
}

TEST_F(GameManagerTest, StartFromZeroScoreKeepsTheSavedHighScore) {
  RcPrefData::SetStartFromZeroScore(true);
  game::SavedState{3, 2, 900, 0}.Save();
  GameManager* gm = Create();
  EXPECT_EQ(gm->currentLevelScore, 0);
  EXPECT_EQ(gm->savedHighScore, 900);
  // The run counts from 0 with 900 kept aside. At 500 the save must still write the higher 900; at
  // 1000 the run has passed it and its own score is written.
  gm->AddToCurrentScore(500);
  gm->SaveGame();
  EXPECT_EQ(game::SavedState::Load().score, 900);
  gm->AddToCurrentScore(500);
  gm->SaveGame();
  EXPECT_EQ(game::SavedState::Load().score, 1000);
}

TEST_F(GameManagerTest, ScoreSaturatesAndBossShareIsCounted) {
  GameManager* gm = Create();
  gm->_bossLevelActive = true;
  gm->AddToCurrentScore(2147483000);
  // The sum would be 2147488000, above the int32_t limit of 2147483647, so it stops at the limit.
  // The boss share receives the same points while the stage is active and stops there too.
  gm->AddToCurrentScore(5000);
  EXPECT_EQ(gm->currentLevelScore, 2147483647);
  EXPECT_EQ(gm->_scoreEarnedByBoss, 2147483647);
}

TEST_F(GameManagerTest, ThirdLossOpensTheTankUpgradeOffer) {
  RcPrefData::SetShowTankUpgrade(R"({"showAfterComplete":false,"showAfterLost":true,"levelToShow":3,"failureCount":3})");
  game::SavedState{4, 2, 0, 0}.Save();
  GameData::SetHealth(1);
  GameManager* gm = Create();
  gm->StartGame();
  // With a health of 1 every hit is a loss. The first two lead to the revive screen; the third
  // meets failureCount, and at level 4, past levelToShow, the tank offer opens in its place.
  for (int loss = 1; loss <= 3; ++loss) {
    gm->DecreaseCannonHealth();
    EXPECT_FALSE(gm->_PlayerIsLiving);
    if (loss < 3) {
      EXPECT_EQ(links.screens.back(), SessionScreen::Revive) << loss;
      gm->ResetCannonHealth();
      gm->ReviveWithShield();
      // Removes the shield that comes with the revival; it would block the next hit, and the loop
      // could not lose again.
      gm->ResetPowerup();
    }
  }
  EXPECT_EQ(links.screens.back(), SessionScreen::UpgradeTank);
  EXPECT_EQ(links.offers, std::vector<game::TankUpgradeType>{game::TankUpgradeType::gameOver});
  EXPECT_EQ(GameData::Retries(), 3);
  EXPECT_EQ(GameData::ReducedDiff(), 2);  // only the revive screens count
}

TEST_F(GameManagerTest, LossFreezesGameTimeOneSecondLater) {
  GameData::SetHealth(1);
  GameManager* gm = Create();
  gm->StartGame();
  gm->DecreaseCannonHealth();
  Run(0.9f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // 1.1 s after the loss in all, so the freeze has to fall between 0.9 s and 1.1 s.
  Run(0.2f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(GameManagerTest, ReviveMakesTheHudLookAtTheLevelAgain) {
  GameData::SetHealth(1);
  GameManager* gm = Create();
  LevelScoreCounter* counter = nullptr;
  world.Assemble([&] { counter = world.CreateGameObject("counter")->AddComponent<LevelScoreCounter>(); });
  gm->StartGame();
  gm->DecreaseCannonHealth();
  gm->LevelupReached();  // a bullet in flight finished the level: ignored while dead
  EXPECT_EQ(gm->_currentLevel, 1);
  // The clear that arrived while the tank was dead was dropped, so without this one raise of
  // UpdateLevelScore nothing would prompt the HUD to judge the finished level again.
  gm->ResetCannonHealth();
  EXPECT_EQ(counter->raised, 1);
}

TEST_F(GameManagerTest, SortingLayersReuseInTheOrderFreed) {
  GameManager* gm = Create();
  // Fresh numbers come out as 7, 11, 12 and 13. Freed ones are handed out before a fresh one,
  // first in first out: 11 came back before 7 and leaves before it, where a stack would return 7
  // first.
  EXPECT_EQ(gm->GetFromLayerQueue(), 7);
  EXPECT_EQ(gm->GetFromLayerQueue(), 11);
  EXPECT_EQ(gm->GetFromLayerQueue(), 12);
  gm->PutToLayerQueue(11);
  gm->PutToLayerQueue(7);
  EXPECT_EQ(gm->GetFromLayerQueue(), 11);
  EXPECT_EQ(gm->GetFromLayerQueue(), 7);
  EXPECT_EQ(gm->GetFromLayerQueue(), 13);
  // Follows the highest number handed out, not how many are in use.
  EXPECT_EQ(gm->maxNumberInLayers, 13);
}

// A run resumed at a stored level (a relaunch, or the reload after giving up) plays
// that level's band from its first batch: left on the first band until the next
// level-up, its rocks would be many times too strong.
TEST_F(GameManagerTest, LevelDataIndexCatchesUpAtStartAndAtLevelUps) {
  RcPrefData::SetBombNumberJson(Fixture("ThreeBands.json"));
  game::SavedState{5, 2, 0, 0}.Save();
  GameManager* gm = Create();
  EXPECT_EQ(gm->currentLevelDataIndex, 1);
  EXPECT_EQ(gm->GetLevelData().maxLev, 6);  // level 5 plays its own band at once
  gm->StartGame();
  // A band's end is exclusive: level 6 no longer belongs to the band whose maxLev is 6 but to the
  // one that ends at 10.
  gm->LevelupReached();  // level 6: past the bands ending at 3 and 6
  EXPECT_EQ(gm->currentLevelDataIndex, 2);
  EXPECT_EQ(gm->GetLevelData().maxLev, 10);
  gm->_currentLevel = 40;
  gm->ChangeBombStatsOnLevelChange();
  // The index ends at 3, one past the last of the three bands, while GetLevelData still returns
  // the last band. Code that uses the index directly must allow for that.
  EXPECT_EQ(gm->currentLevelDataIndex, 3);
  EXPECT_EQ(gm->GetLevelData().maxLev, 10);  // the last band once past the end
}

TEST_F(GameManagerTest, BrokenAdsDocumentKeepsTheSceneRecordWithCertainProbabilities) {
  engine::CrashReporter::ClearEntries();
  RcPrefData::SetAdsProbabJson("[not an object]");
  GameManager* gm = Create();
  // A failed read does not leave the probabilities at 0: both are 1, and the failure is reported
  // during Create.
  EXPECT_FLOAT_EQ(gm->adsProbab.noThanksProbab, 1.0f);
  EXPECT_FLOAT_EQ(gm->adsProbab.continueProbab, 1.0f);
  EXPECT_FALSE(engine::CrashReporter::Entries().empty());
}

TEST_F(GameManagerTest, CorruptStoredHealthAndTankIndexFallBack) {
  GameData::SetHealth(0);
  GameData::SetTankIndex(99);
  game::SavedState{2, -3, 0, 0}.Save();
  GameManager* gm = Create();
  // The stored health of 0 and the record's -3 are both unusable, so the session comes up with 2,
  // and StartGame must not bring either back. Tank index 99 lies outside the one-entry list and
  // becomes 0.
  EXPECT_EQ(gm->_cannonHealth, 2);
  EXPECT_EQ(gm->GetTankIndex(), 0);
  gm->StartGame();
  EXPECT_EQ(gm->_cannonHealth, 2);
}

// A stored record may hold the largest level: clearing it must neither overflow nor
// wrap the player to a negative level.
TEST_F(GameManagerTest, LevelUpFromTheLargestStoredLevelStaysThere) {
  game::SavedState{INT32_MAX, 2, 0, 0}.Save();
  GameManager* gm = Create();
  gm->StartGame();
  // 2147483647 has no successor in int32_t, and signed overflow is undefined in C++, so the limit
  // must be checked before adding.
  gm->LevelupReached();
  EXPECT_EQ(gm->_currentLevel, INT32_MAX);
  EXPECT_EQ(game::SavedState::Load().level, INT32_MAX);
}

TEST_F(GameManagerTest, BossWinHalfHealthTaskJudgesTheFightNotTheRestoredTank) {
  GameData::SetHealth(4);
  GameManager* gm = Create();
  gm->StartGame();
  gm->_bossLevelActive = true;
  gm->DecreaseCannonHealth();
  gm->DecreaseCannonHealth();
  gm->DecreaseCannonHealth();  // 1 of 4 left
  // The health task must be judged on 1 of 4, which is 25 per cent, before the tank is refilled.
  // Judged after the refill it would see 4 of 4 and count a win that did not qualify.
  gm->StartBossDefeatedCoroutine();
  EXPECT_EQ(gm->_cannonHealth, 4);
  EXPECT_TRUE(gm->_bossDefeatedSequenceRunning);
  const auto has = [&](TaskIds id) { return std::find(links.tasks.begin(), links.tasks.end(), id) != links.tasks.end(); };
  EXPECT_TRUE(has(TaskIds::DEFEAT_X_BOSSES));
  EXPECT_FALSE(has(TaskIds::DEFEAT_X_BOSSES_WITH_50_PER_HEALTH_LEFT));
  // No step has run since the stage began, so the fight took no time and the timed task counts.
  EXPECT_TRUE(has(TaskIds::DEFEAT_A_BOSS_IN_X_MIN));
  world.Step(0.02f);
  world.Step(0.02f);  // the celebration: medals, then the frozen win sequence
  EXPECT_TRUE(Opened(SessionScreen::CompleteStage));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
