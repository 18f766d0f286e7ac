/*
 * Runs a gameplay session: it loads the tuning data and the saved run, keeps level, score, health
 * and timed powerups, and leads the run through damage, death, level-ups and boss stages. Progress
 * comes in through AdvanceLevelProgress, which acts on a decision from RunRules; damage comes in
 * through DecreaseHealthCommon and may end in TankDestroyed. The HUD, cannon, sounds and screens
 * are reached through SessionLinks, other listeners through EventHandler. Awake has to load the
 * tables before the remaining methods use them. Delayed callbacks that touch this object hold a
 * Ref and test it first.
 */
#include "game/session/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankSkinData.h"
#include "game/retention/FreeGift.h"
#include "game/retention/NotificationManager.h"
#include "game/session/BombDataFromJson.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/SavedState.h"
#include "game/session/SessionLinks.h"
#include "game/tutorial/TutorialPanel.h"
#include "platform/device/Device.h"
#include "platform/journal/Journal.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {

// Fallbacks for stored values that cannot be used: health of 0 or less, and a fire rate that is
// not finite or not above 0.
constexpr int kDefaultHealth = 2;
constexpr float kDefaultFireRate = 1.5f;
constexpr int kMaxPowerMissiles = 5;

SessionLinks& Links() { return SessionLinks::Get(); }

void AdvanceTask(TaskIds id) { Links().UpdateTask(id); }

// Remaining share of a timed powerup, 0 when nothing was granted.
float Remaining(float elapsed, float total) { return total == 0 ? 0.0f : 1.0f - elapsed / total; }

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// --- Creation ---

void GameManager::Awake() {
  // A second manager asks for its own destruction, but its other callbacks may still run.
  // OnEnable, Start, Update and OnDestroy test _duplicate so that it stays inert.
  if (Instance && Instance != this) {
    _duplicate = true;
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
  // The pool starts with one number, so the first GetFromLayerQueue call gets 7 unless another
  // number was queued ahead of it.
  layers.push_back(7);
  _levelBackgroundManager = world().FindObjectOfType<LevelBackgroundManager>(true);
  if (!_tankDataScriptable) _tankDataScriptable = TankDataScriptable::Shared();
  if (!_tankSkins) _tankSkins = TankSkinData::Shared();

  // The bands must be loaded before SetGameVariables, which moves on to the band of the restored
  // level.
  LoadLevelData();
  LoadAdsDocument();
  SetGameVariables();
  LoadUpgradeTankPopupData();

  _gameStarted = false;
  Links().LookUpHud(*this);

  const int hz = platform::Device::refreshRate();
  // Follows the display up to 60: a 120 Hz screen runs at 60, a 50 Hz one at 50.
  platform::Device::SetTargetFrameRate(hz >= 60 ? 60 : hz);

  // Every tank, not only the equipped one: the free tank-upgrade offer and the garage
  // read the others' levels too.
  for (size_t i = 0; i < _tankDataScriptable->Tanks.size(); ++i) {
    // The reference writes into the table itself, so later readers of UpgradeLevel see the stored
    // level, already limited to 0 to 3.
    TankProperties& props = _tankDataScriptable->Tanks[i];
    props.UpgradeLevel = GameData::TankUpgradeLevel(props.name, static_cast<int32_t>(i));
  }

  platform::Device::SetNeverSleep(true);
  SpawnMetorSpawner();
}

void GameManager::LoadLevelData() {
  _bombDataFromJson = std::make_unique<BombDataFromJson>(BombDataFromJson::Load(RcPrefData::BombNumberJson()));
}

// Prefers the text from RcPrefData and takes the bundled resource when that is empty. If loading
// or parsing throws, the error is recorded and both values become 1, so the run goes on.
void GameManager::LoadAdsDocument() {
  try {
    std::string text = RcPrefData::AdsProbabJson();
    if (text.empty()) text = platform::Resources::LoadText("adsControlJson");
    adsProbab = AdsProbab::FromJson(text);
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("adsControlJson", e);
    adsProbab.continueProbab = 1;
    adsProbab.noThanksProbab = 1;
  }
}

// An unreadable document must not stop the run: the error is recorded and the offer uses
// default-built settings.
void GameManager::LoadUpgradeTankPopupData() {
  try {
    _upgradeTankPopupData = UpgradeTankPopupData::FromJson(RcPrefData::ShowTankUpgrade());
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShowTankUpgrade", e);
    _upgradeTankPopupData = {};
  }
}

// After a failure _autoUpgradeData is empty, which ApplyAutoFireRateUpgrade takes as no automatic
// upgrades.
void GameManager::LoadAutoUpgradeData() {
  try {
    _autoUpgradeData = AutoUpgradeData::FromJson(RcPrefData::AutoLevelUpgradeFireRate());
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("AutoLevelUpgradeFireRate", e);
    _autoUpgradeData.reset();
  }
}

void GameManager::LoadBottomButtons() {
  try {
    bbjl = BottomBtnJson::ListFromJson(RcPrefData::BottomBtnsVisibility());
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShowBottomBtns", e);
    bbjl = BottomBtnJson::Defaults();
  }
}

// UpdateData is called once by hand, because the subscription only brings later pause events and
// the durations are needed before the first one.
void GameManager::OnEnable() {
  if (_duplicate) return;
  EventHandler::PauseAction.Subscribe(this, &GameManager::UpdateData);
  UpdateData(false);
  LoadAutoUpgradeData();
  // The intro comes first; the upgrade tutorial waits for level 2 or higher. With tutorials
  // switched off the panel is destroyed, so a later ShowTut finds nothing to show.
  if (RcPrefData::TutorialEnabled()) {
    if (!GameData::MovementTutorialShown()) {
      ShowTut(TutorialType::Intro);
    } else if (_currentLevel > 1 && !GameData::UpgradeTutorialShownMainMenu()) {
      ShowTut(TutorialType::upgrade);
    }
  } else if (TutorialPanel* panel = world().FindObjectOfType<TutorialPanel>(true)) {
    world().Destroy(&panel->gameObject());
  }
}

void GameManager::Start() {
  if (_duplicate) return;
  // A failure in notifications is logged and swallowed, so it cannot disturb the run.
  try {
    if (NotificationManager* n = NotificationManager::Instance()) {
      n->RequestPermission();
      n->ScheduleNotification24Hours();
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("notifications failed: {0}", e.what());
  }
}

void GameManager::OnDestroy() {
  // A duplicate neither subscribed nor registered, so it has nothing to undo.
  if (_duplicate) return;
  EventHandler::PauseAction.Unsubscribe(this, &GameManager::UpdateData);
  if (Instance == this) Instance = nullptr;
}

// --- Saved run ---

void GameManager::UpdateData(bool /*val*/) {
  // The pause value is ignored. The new durations apply to later pickups; time already granted to
  // a running powerup stays as it is.
  freezePowerupTime = static_cast<float>(GameData::FreezeTime());
  powerMissilePowerupTime = static_cast<float>(GameData::BulletTime());
  shieldPowerupTime = static_cast<float>(GameData::ShieldTime());
  Links().UpdateCannonHealthBar(*this, _cannonHealth);
}

void GameManager::SetGameVariables() {
  const std::string stored = GameData::SavedState();
  if (stored.empty()) {
    _currentLevel = 1;
    currentLevelScore = 0;
    _scoreEarnedByBoss = 0;
    _cannonHealth = MaxHealth();
  } else {
    const SavedState s = SavedState::FromJson(stored, MaxHealth());
    _currentLevel = s.level;
    // A record saved with 0 health would resume a dead tank, so it gets full health instead.
    _cannonHealth = s.health > 0 ? s.health : MaxHealth();
    _scoreEarnedByBoss = s.scoreEarnedByBoss;
    savedHighScore = s.score;
    // The best score is kept apart in savedHighScore. With 900 stored and a start from zero, the
    // run counts from 0 while SaveGame still writes at least 900.
    currentLevelScore = RcPrefData::StartFromZeroScore() ? 0 : s.score;
  }
  // The level bands fall in hit-point fractions as the level strength grows; a run
  // resumed at a later level (a relaunch, or the reload after giving up) left on the
  // first band would meet rocks many times too strong until its first level-up.
  if (_bombDataFromJson) ChangeBombStatsOnLevelChange();
  LoadBottomButtons();
}

void GameManager::SaveGame() {
  // The stored score is the higher of the two: 300 against a best of 900 saves 900, while 1200
  // saves 1200 and becomes the new best.
  if (currentLevelScore > savedHighScore) savedHighScore = currentLevelScore;
  SavedState s;
  s.level = _currentLevel;
  s.health = _cannonHealth;
  s.score = savedHighScore;
  s.scoreEarnedByBoss = _scoreEarnedByBoss;
  s.Save();
}

// --- Run ---

void GameManager::StartGame() {
  // Full health replaces whatever the saved run restored.
  _cannonHealth = MaxHealth();
  Links().UpdateCannonHealthBar(*this, _cannonHealth);
  Links().ResetPowerupIcons(*this);
  SecTankDead = false;
  _gameStarted = true;
  _PlayerIsLiving = true;
  Links().SetCanFire(*this, true);
  Links().PlayGameScreenMusic();
  // Raised last, so its handlers find the run started, the tank alive and firing allowed.
  EventHandler::InvokeStartGameCalled(true);
}

// Adding with saturation stops a huge score at the limit of int instead of overflowing. Points
// made in a boss stage go into the total and also into the boss share.
void GameManager::AddToCurrentScore(int score) {
  currentLevelScore = engine::SaturatingAdd(currentLevelScore, score);
  if (_bossLevelActive) _scoreEarnedByBoss = engine::SaturatingAdd(_scoreEarnedByBoss, score);
}

// Reuses returned numbers first, oldest first, and makes a new one only when the queue is empty.
// With maxNumberInLayers at 12 the new numbers are 13, 14 and so on.
int GameManager::GetFromLayerQueue() {
  if (!layers.empty()) {
    const int layer = layers.front();
    layers.pop_front();
    return layer;
  }
  return ++maxNumberInLayers;
}

// Return a number once only; queued twice, it would be handed to two users.
void GameManager::PutToLayerQueue(int _layerOrder) { layers.push_back(_layerOrder); }

int GameManager::MaxHealth() {
  const int h = GameData::Health();
  return h > 0 ? h : kDefaultHealth;
}

void GameManager::Update() {
  // While a mid-level screen is on, the powerup timers and the boss clock both stand still.
  if (_duplicate || midLevelScreenOn) return;
  TickPowerups(engine::Time::deltaTime());
  if (_bossLevelActive) {
    BossLevelTime += engine::Time::deltaTime();
  } else {
    // Resetting on each frame outside a boss stage makes the clock start the next fight from 0.
    BossLevelTime = 0;
  }
}

// Each powerup has a used time and a granted total, and a pickup adds to the total. With 3 s used
// of 7, another 7 s pickup makes the total 14 and leaves 11 s. The test comes before the addition,
// so the effect ends on the tick after the total is reached, and both numbers go back to 0 for the
// next pickup.
void GameManager::TickPowerups(float dt) {
  if (powerMissile) {
    if (_missileTime < _missileDeltaTime) {
      _missileTime += dt;
    } else {
      _missileTime = _missileDeltaTime = 0;
      powerMissile = false;
      Links().EnablePowerMissiles(*this, false);
    }
  }
  if (ShieldPowerup) {
    if (_shieldTime < _shieldDeltaTime) {
      _shieldTime += dt;
    } else {
      _shieldTime = _shieldDeltaTime = 0;
      ShieldPowerup = false;
      Links().SetCannonShield(*this, false);
    }
  }
  if (freezePowerup) {
    if (_freezeTime < _freezeDeltaTime) {
      _freezeTime += dt;
    } else {
      _freezeTime = _freezeDeltaTime = 0;
      freezePowerup = false;
      ReleaseMeteorsFromFreeze(false);
    }
  }
  if (freezePowerup || ShieldPowerup || powerMissile) {
    // The timers receive shares that fall from 1 towards 0: 3 s used of 14 gives about 0.79.
    Links().PowerupUiTimers(*this, Remaining(_freezeTime, _freezeDeltaTime), Remaining(_shieldTime, _shieldDeltaTime),
                            Remaining(_missileTime, _missileDeltaTime));
  }
}

void GameManager::ReleaseMeteorsFromFreeze(bool freeze) {
  // A meteor may leave the list while we call it; walk a copy.
  _meteorScratch.assign(ActiveMeteors.begin(), ActiveMeteors.end());
  // A Ref gives null for a meteor destroyed since the copy was made, for example by an earlier
  // call in this loop.
  for (const engine::Ref<Meteor>& m : _meteorScratch)
    if (Meteor* meteor = m.get()) meteor->EnableFreezePowerup(freeze);
  _meteorScratch.clear();
}

void GameManager::ShowTankText(const char* text) { Links().ShowTankText(*this, text); }

void GameManager::ApplyPowerup(PowerupType _type) {
  // A dead tank takes no pickups, so no timer can start between death and revival through this
  // path.
  if (!_PlayerIsLiving) return;
  switch (_type) {
    case PowerupType::Shield:
      Links().AnimatePowerupIcon(*this, _type);
      ShowTankText("SHIELD");
      _shieldDeltaTime += shieldPowerupTime;
      Links().SetCannonShield(*this, true);
      ShieldPowerup = true;
      break;
    case PowerupType::powerMissiles:
      Links().AnimatePowerupIcon(*this, _type);
      ShowTankText("BULLETS");
      _missileDeltaTime += powerMissilePowerupTime;
      // At the full spread the pickup only extends the timer; the all-powerups task is
      // not checked either.
      if (Links().GetMissileCount(*this) >= kMaxPowerMissiles) return;
      Links().EnablePowerMissiles(*this, true);
      powerMissile = true;
      break;
    case PowerupType::freeze:
      Links().AnimatePowerupIcon(*this, _type);
      ShowTankText("FREEZE");
      freezePowerup = true;
      _freezeDeltaTime += freezePowerupTime;
      ReleaseMeteorsFromFreeze(true);
      break;
    case PowerupType::health:
      // Health rises one point at a time and stops at the maximum; the pickup is used up either
      // way.
      if (_cannonHealth < MaxHealth()) {
        _cannonHealth += 1;
        Links().UpdateCannonHealthBar(*this, _cannonHealth);
        ShowTankText("HP +1");
      } else {
        ShowTankText("HP Full");
      }
      break;
    case PowerupType::bomb:
      DecreaseCannonHealthByBomb();
      break;
  }
  if (ShieldPowerup && freezePowerup && powerMissile) AdvanceTask(TaskIds::USE_ALL_POWER_UPS_TOGETHER_AT_A_TIME);
}

// Adds shield time like the pickup does, but without its icon, text, task check or test for a
// living tank, so it also works while the tank is still marked dead.
void GameManager::ReviveWithShield() {
  _shieldDeltaTime += shieldPowerupTime;
  Links().SetCannonShield(*this, true);
  ShieldPowerup = true;
}

// Clears flags, used times and totals together. A total left over would lengthen the next pickup,
// and a flag left set would keep its timer running. The cannon, the meteors and the timers on
// screen are then told to match.
void GameManager::ResetPowerup() {
  freezePowerup = powerMissile = ShieldPowerup = false;
  _freezeTime = _missileTime = _shieldTime = 0;
  _freezeDeltaTime = _missileDeltaTime = _shieldDeltaTime = 0;
  Links().EnablePowerMissiles(*this, false);
  Links().SetCannonShield(*this, false);
  ReleaseMeteorsFromFreeze(false);
  Links().PowerupUiTimers(*this, 0, 0, 0);
}

// --- Damage and loss ---

void GameManager::DecreaseCannonHealth() {
  // Freeze protects against ordinary hits only; the bomb path does not pass through here.
  if (freezePowerup) return;
  DecreaseHealthCommon(false);
}

// Skips the freeze test, so a bomb hurts while meteors are frozen. A shield still blocks it in the
// shared code.
void GameManager::DecreaseCannonHealthByBomb() { DecreaseHealthCommon(true); }

void GameManager::DecreaseHealthCommon(bool byBomb) {
  // The test for 0 health makes a death happen once: further hits after the fatal one return here.
  // Hits during the celebration of a boss win are ignored as well.
  if (_cannonHealth <= 0 || ShieldPowerup || _bossDefeatedSequenceRunning) return;
  if (GameData::Vibarte()) platform::Device::Vibrate();
  _cannonHealth -= 1;
  Links().UpdateCannonHealthBar(*this, _cannonHealth);
  if (_cannonHealth > 0) {
    Links().DamageEffect(*this);
    return;
  }
  TankDestroyed(byBomb);
}

// Ends a life in steps. Powerups and tweens stop at once, the pause event and time scale 0 follow
// after a delay of 1.0, and the revive menu opens when the cannon's destroy sequence calls back.
void GameManager::TankDestroyed(bool byBomb) {
  platform::Journal::Write("death", {{"level", _currentLevel},
                                    {"byBomb", byBomb},
                                    {"bossStage", _bossLevelActive},
                                    {"kills", BombDestroyed}});
  // Either way the powerups are cleared and the tank is marked dead; only a bomb also switches the
  // gun off here.
  if (byBomb) {
    ResetPowerup();
    _PlayerIsLiving = false;
    Links().SetGunActive(*this, false);
  } else {
    _PlayerIsLiving = false;
    ResetPowerup();
  }
  Links().StopTankTweens(*this);
  Invoke(
      [] {
        EventHandler::InvokePauseAction(true);
        engine::Time::SetTimeScale(0);
      },
      1.0f);
  // The sequence may finish after this object is gone. The Ref then reads as null and the callback
  // does nothing.
  engine::Ref<GameManager> self(this);
  Links().CannonDestroySequence(*this, [self] {
    if (self) self->OpenReviveMenu();
  });
}

// All conditions must hold: the setting for this moment is on, the level is high enough, tank 0
// has no upgrade and there were enough retries. With levelToShow 5 and failureCount 2, level 5
// after 2 retries qualifies; level 4, or a single retry, does not.
bool GameManager::TankUpgradeOfferDue(bool afterComplete) const {
  const UpgradeTankPopupData& d = _upgradeTankPopupData;
  const bool wanted = afterComplete ? d.showAfterComplete : d.showAfterLost;
  if (!wanted || _currentLevel < d.levelToShow) return false;
  if (!_tankDataScriptable || _tankDataScriptable->Tanks.empty()) return false;
  // The store, not the run-time copy: the offer is for tank 0 whichever tank is equipped.
  return GameData::TankUpgradeLevel(_tankDataScriptable->Tanks[0].name, 0) <= 0 &&
         GameData::Retries() >= d.failureCount;
}

void GameManager::OpenReviveMenu() {
  Links().FadeHud(*this);
  // Counted before the offer is tested, so the present loss is included: with failureCount 1 the
  // first loss can already bring the offer.
  GameData::SetRetries(engine::SaturatingAdd(GameData::Retries(), 1));
  if (TankUpgradeOfferDue(false)) {
    Links().OpenScreen(SessionScreen::UpgradeTank);
    Links().SetTankUpgradeType(TankUpgradeType::gameOver);
    return;
  }
  OpenReviveScreen();
}

// When OpenReviveMenu shows the tank offer it returns before this point, and ReducedDiff is not
// raised by that step.
void GameManager::OpenReviveScreen() {
  Links().OpenScreen(SessionScreen::Revive);
  EventHandler::InvokePauseAction(true);
  Links().PlaySound(AudioType::Gameover);
  GameData::SetReducedDiff(engine::SaturatingAdd(GameData::ReducedDiff(), 1));
}

void GameManager::ResetCannonHealth() {
  // Must be read before the next line marks the tank alive, as the last step depends on it.
  const bool wasDead = !_PlayerIsLiving;
  _PlayerIsLiving = true;
  Links().ResetCannon(*this);
  _cannonHealth = MaxHealth();
  Links().UpdateCannonHealthBar(*this, _cannonHealth);
  Links().SetGunActive(*this, true);
  // Bullets still in flight may have completed the level while the tank was dead; the
  // HUD ignored that level-up, so let it look again now that the tank lives.
  if (wasDead && !_bossDefeatedSequenceRunning) EventHandler::InvokeUpdateLevelScore();
}

// Restores only the two fields. Unlike ResetCannonHealth it leaves the cannon, the gun and the
// health bar alone.
void GameManager::ResetHealth() {
  _PlayerIsLiving = true;
  _cannonHealth = MaxHealth();
}

// --- Levels ---

void GameManager::LevelupReached() {
  if (!_PlayerIsLiving) return;
  // Tests the level just finished, as the number rises further down. With tutorials on, the banner
  // also waits until the powerup tutorial has been shown.
  if (_currentLevel >= RcPrefData::levelForBanner() && Links().PlayOrSettingsScreenCurrent() &&
      (GameData::PowerupIconTutorialShown() || !RcPrefData::TutorialEnabled())) {
    Links().ShowBanner();
  }
  const int levelBefore = _currentLevel;
  // In a boss stage the level stays put and nothing is saved here; StartBossDefeatedCoroutine
  // saves after the win.
  if (!_bossLevelActive) {
    // Saturating: the level comes from the stored record, which may hold any value.
    _currentLevel = engine::SaturatingAdd(_currentLevel, 1);
    SaveGame();
  }
  platform::Journal::Write("level_up", {{"level", _currentLevel}, {"bossStage", _bossLevelActive}, {"kills", BombDestroyed}});
  ChangeBombStatsOnLevelChange();
  // Judged by the new level number, after the increase above.
  if (RunRules::ShowsLevelCompleteScreen(_currentLevel)) {
    engine::Ref<GameManager> self(this);
    Invoke(
        [self] {
          if (self) self->CallLevelCompleteScreen();
        },
        0.6f);
  }
  // Compares the levels because a boss stage, or a level already at its limit, leaves the number
  // unchanged; without the test the same level could raise the fire rate twice.
  if (_currentLevel != levelBefore) ApplyAutoFireRateUpgrade();
  GameData::SetRetries(0);
}

LevelDecision GameManager::AdvanceLevelProgress(bool startFromHome, bool bossStagePlayed) {
  // RunRules sees a snapshot of the run and only decides; the switch carries the decision out, and
  // the caller gets it back.
  const LevelDecision d = RunRules::Decide(
      {_currentLevel, BombForLevel, BombDestroyed, _PlayerIsLiving, _bossLevelActive, startFromHome, bossStagePlayed});
  switch (d.step) {
    case LevelStep::BossStageStarts:
      StartBossStage(true);
      break;
    // Entering the stage continues into the level-up code with _bossLevelActive already true, so
    // LevelupReached keeps the level number as it is. The announced start above stops before that.
    case LevelStep::BossStageEntered:
      StartBossStage(false);
      [[fallthrough]];
    case LevelStep::LevelUp:
      LevelupReached();
      if (!Links().AdsTestMode() && _currentLevel <= 500) LogLevelCompleteEvent(_currentLevel);
      break;
    default:
      break;
  }
  return d;
}

void GameManager::StartBossStage(bool announce) {
  // Handlers run before the flag is set, so one that reads _bossLevelActive still sees the old
  // value.
  if (announce) EventHandler::InvokeBossLevelStarted(true);
  _bossLevelActive = true;
  Links().PlayBossLevelMusic(true);
}

void GameManager::LogLevelCompleteEvent(int level) {
  auto send = [](const std::string& name) {
    FirebaseEventHandler::LogEvent(name, AnalyticParameter::coin_count, GameData::Stars());
  };
  // Up to level 25 each call logs something. At level 10 with the boss stage active the name is
  // "lv_11"; at level 11 just after a boss it is "boss_completed_after_10". Clearing
  // bossJustDefeated makes that event go out once per win.
  if (level >= 1 && level <= 25) {
    if (_bossLevelActive) {
      level += 1;
    } else if (bossJustDefeated) {
      send("boss_completed_after_" + std::to_string(_currentLevel - 1));
      bossJustDefeated = false;
      return;
    }
    send("lv_" + std::to_string(level));
    return;
  }
  // Higher up only milestones count: 30 to 50 in steps of 5, then 75 to 500 in steps of 25. Level
  // 75 is logged, level 60 is not.
  const bool named = level == 30 || level == 35 || level == 40 || level == 45 || level == 50 ||
                     (level >= 75 && level <= 500 && level % 25 == 0);
  if (named) send("lv_" + std::to_string(level));
}

void GameManager::ApplyAutoFireRateUpgrade() {
  if (!_autoUpgradeData) return;
  const int every = _autoUpgradeData->upgradeAtLevel;
  // Zero is ruled out first because a remainder by 0 is undefined. With a setting of 5, levels 5,
  // 10 and 15 qualify.
  if (every == 0 || _currentLevel == 0 || _currentLevel % every != 0) return;
  // The clamp turns a negative setting into no steps and limits a large one, which also bounds the
  // loop below.
  const int steps = std::clamp(_autoUpgradeData->bulletLevelsToUpgrade, 0, AutoUpgradeData::kMaxStepsPerLevel);
  if (steps == 0) return;
  float rate = GameData::BulletSpeed();
  // An unusable stored rate restarts from the default. Two steps then give 1.5 + 0.5 + 0.5 = 2.5.
  if (!std::isfinite(rate) || rate <= 0) rate = kDefaultFireRate;
  for (int i = 0; i < steps; ++i) rate += 0.5f;
  GameData::SetBulletSpeed(rate);
}

void GameManager::CallLevelCompleteScreen() {
  Links().FadeHud(*this);
  // The tank offer takes the place of the level-complete screen; the two are not opened together.
  if (TankUpgradeOfferDue(true)) {
    Links().OpenScreen(SessionScreen::UpgradeTank);
    Links().SetTankUpgradeType(TankUpgradeType::levelComplete);
    return;
  }
  Links().OpenScreen(SessionScreen::LevelComplete);
}

void GameManager::ChangeBombStatsOnLevelChange() {
  const auto& bands = _bombDataFromJson->bombDataLevels;
  // maxLev is the first level outside its band, and the index only moves forward. With limits 5,
  // 10 and 20, level 4 stays on index 0, level 5 moves to 1 and level 12 to 2. Past the last limit
  // the index equals the table size.
  while (currentLevelDataIndex < static_cast<int>(bands.size()) &&
         _currentLevel >= bands[static_cast<size_t>(currentLevelDataIndex)].maxLev)
    ++currentLevelDataIndex;
}

const BombDataObject& GameManager::GetLevelData() const {
  const auto& bands = _bombDataFromJson->bombDataLevels;
  // Brings an index past the end back to the last band, so the highest levels keep using it. The
  // table must hold at least one band.
  const size_t i = std::min(static_cast<size_t>(std::max(currentLevelDataIndex, 0)), bands.size() - 1);
  return bands[i];
}

// --- Boss ---

void GameManager::StartBossDefeatedCoroutine() {
  EventHandler::InvokeBossDefeatSeqRunning(true);
  // The "half health left" task judges the fight, so read the health before the
  // celebration restores it.
  const int healthAtWin = _cannonHealth;
  ResetCannonHealth();
  // From here on DecreaseHealthCommon ignores hits, so the tank cannot die during the celebration.
  _bossDefeatedSequenceRunning = true;
  if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance())
    fa->FirebaseAnalyticEvent(AnalyticsEvent::level_complete, AnalyticParameter::level_name, _currentLevel);
  SaveGame();
  Links().PlayBossLevelMusic(false);
  StartCoroutine(BossDefeatedSequence());

  AdvanceTask(TaskIds::DEFEAT_X_BOSSES);
  // The half is an integer division: with a maximum of 5, 2 points left are enough.
  if (healthAtWin >= MaxHealth() / 2) AdvanceTask(TaskIds::DEFEAT_X_BOSSES_WITH_50_PER_HEALTH_LEFT);
  if (BossLevelTime < 60) {
    AdvanceTask(TaskIds::DEFEAT_A_BOSS_IN_X_MIN);
    AdvanceTask(TaskIds::FINISH_X_BOSSES_IN_UNDER_X_MIN);
  }
}

// Stops the firing, waits a frame and starts the collecting. The rest is a chain of callbacks:
// when collecting ends, time stops and the win sequence runs, and its end opens the panel. The
// coroutine has finished by then, so each link checks its own Ref.
engine::Coroutine GameManager::BossDefeatedSequence() {
  Links().StopFiring(*this);
  co_await engine::NextFrame{};
  engine::Ref<GameManager> self(this);
  Links().StartCollectingMeds(*this, [self] {
    if (!self) return;
    engine::Time::SetTimeScale(0);
    Links().WinSequence(*self, [self] {
      if (self) self->OpenAchivementPanel();
    });
  });
}

void GameManager::OpenAchivementPanel() {
  Links().PlaySound(AudioType::win);
  if (MeteorSpawner* spawner = _meteorSpawner.get()) spawner->gameObject().SetActive(true);
  Links().OpenScreen(SessionScreen::CompleteStage);
  Links().ResetCannon(*this);
  // Takes back one step of those added by lost runs, and never goes below 0.
  if (GameData::ReducedDiff() > 0) GameData::SetReducedDiff(GameData::ReducedDiff() - 1);
}

// --- Scene links ---

void GameManager::ChangeUiColour(engine::Color _col) {
  levelCol = _col;
  Links().SetUiCol(*this, _col);
}

void GameManager::ShowTut(TutorialType tt) {
  // Other types are turned away before anything changes, and a missing panel also leaves
  // tutorialIsActive as it was.
  if (tt != TutorialType::Intro && tt != TutorialType::Powerup && tt != TutorialType::upgrade) return;
  TutorialPanel* panel = world().FindObjectOfType<TutorialPanel>(true);
  if (!panel) return;
  // The HUD and the level-complete screen both ask for the powerup tutorial: one run.
  if (tt == TutorialType::Powerup && panel->tutType == tt && panel->gameObject().activeSelf()) return;
  tutorialIsActive = true;
  // Set before the panel is activated, so code that runs on activation already finds the new type.
  panel->tutType = tt;
  panel->gameObject().SetActive(true);
}

void GameManager::SpawnMetorSpawner() {
  // Removes the old spawner at once, before the new one is created, so that two do not work side
  // by side.
  if (MeteorSpawner* old = _meteorSpawner.get()) world().DestroyImmediate(&old->gameObject());
  _meteorSpawner.reset();
  if (!world().HasTemplate(meteorSpawnerPrefab)) {
    engine::Log::Warning("no \"{0}\" template: no meteors this run", meteorSpawnerPrefab);
    return;
  }
  engine::GameObject* obj = world().Instantiate(meteorSpawnerPrefab, meteorSpawnerParent.get());
  MeteorSpawner* spawner = obj ? obj->GetComponent<MeteorSpawner>() : nullptr;
  if (!spawner) return;
  _meteorSpawner = spawner;
  spawner->_cannon = _cannon;
  spawner->SetPowerupSpawner(_powerupSpawner.get());
}

// Searches on first use and keeps the result. If nothing was found the answer is null and the next
// call searches again.
FreeGift* GameManager::GetFreeGift() {
  if (!_freeGift)
    if (engine::GameObject* o = world().Find("FreeGift")) _freeGift = o->GetComponent<FreeGift>();
  return _freeGift.get();
}

engine::GameObject* GameManager::GetLevelBgManager() const {
  LevelBackgroundManager* m = _levelBackgroundManager.get();
  return m ? &m->gameObject() : nullptr;
}

// --- Tank tables ---

int GameManager::GetTankIndex() const {
  const int i = GameData::TankIndex();
  const size_t n = _tankDataScriptable ? _tankDataScriptable->Tanks.size() : 0;
  // An index outside the table becomes 0: a stored 9 with four tanks selects the first. Without a
  // table the result is 0 too, so 0 does not prove that a tank exists.
  return i >= 0 && static_cast<size_t>(i) < n ? i : 0;
}

int GameManager::GetTankSkinIndex() const {
  const int tank = GetTankIndex();
  if (!_tankSkins || static_cast<size_t>(tank) >= _tankSkins->size()) return 0;
  const int i = GameData::TankSkinIndex();
  const size_t n = (*_tankSkins)[static_cast<size_t>(tank)].Skins.size();
  // Bounded by the skins of the equipped tank: index 3 is kept if it has four skins and becomes 0
  // if it has three.
  return i >= 0 && static_cast<size_t>(i) < n ? i : 0;
}

// Gives null for an index outside the table, where GetTankIndex would fall back to 0, so the
// caller has to check. The result points into the table and is not the caller's to free.
const TankProperties* GameManager::GetTankProperties(int index) const {
  if (!_tankDataScriptable || index < 0 || static_cast<size_t>(index) >= _tankDataScriptable->Tanks.size())
    return nullptr;
  return &_tankDataScriptable->Tanks[static_cast<size_t>(index)];
}

const TankSkins* GameManager::GetCurrentSkin() const {
  if (!_tankSkins || _tankSkins->empty()) return nullptr;
  const size_t tank = static_cast<size_t>(GetTankIndex());
  // A tank without its own entry borrows the first skin of the first entry. GetTankSkinIndex
  // checks against the same list, so the index below fits.
  const TankSkinData& data = tank < _tankSkins->size() ? (*_tankSkins)[tank] : (*_tankSkins)[0];
  if (data.Skins.empty()) return nullptr;
  const size_t skin = tank < _tankSkins->size() ? static_cast<size_t>(GetTankSkinIndex()) : 0;
  return &data.Skins[skin];
}

}  // namespace game
