#pragma once
// The session controller of the gameplay scene: run state (level, score, tank health,
// boss stage), timed powerups, the loss and level-up decisions and the saved run.
// Every gameplay object and screen reaches it through GameManager::Instance and reads
// or writes its public fields directly.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/progression/UpgradeType.h"
#include "game/session/AdsProbab.h"
#include "game/session/AutoUpgradeData.h"
#include "game/session/BottomBtnJson.h"
#include "game/session/PowerupType.h"
#include "game/session/RunRules.h"
#include "game/session/UpgradeTankPopupData.h"
#include "game/tutorial/TutorialType.h"

namespace game {

class Cannon;
class Missiles;
class TankTextAnimation;
class Meteor;
class MeteorSpawner;
class GameMenu;
class PowerupSpawner;
class FreeGift;
class LevelBackgroundManager;
struct TankDataScriptable;
struct TankProperties;
struct TankSkinData;
struct TankSkins;
struct BombDataFromJson;
struct BombDataObject;

class GameManager : public engine::Behaviour {
 public:
  static inline GameManager* Instance = nullptr;

  GameManager();
  ~GameManager() override;

  // --- Run state ---
  int _currentLevel = 1;
  int currentLevelScore = 0;
  int _scoreEarnedByBoss = 0;
  int savedHighScore = 0;
  int _cannonHealth = 1;
  bool _gameStarted = false;
  bool _PlayerIsLiving = false;
  bool _bossLevelActive = false;
  bool _bossDefeatedSequenceRunning = false;
  float BossLevelTime = 0;
  int BombForLevel = 0;
  int BombDestroyed = 0;
  int currentLevelDataIndex = 0;
  // Free sorting layers for meteors (7 is put in at creation).
  std::deque<int> layers;
  int maxNumberInLayers = 10;
  // Meteors currently enabled; each meteor adds itself in OnEnable and removes itself in
  // OnDisable.
  std::vector<engine::Ref<Meteor>> ActiveMeteors;

  bool freezePowerup = false;
  bool powerMissile = false;
  bool ShieldPowerup = false;
  float _freezeTime = 0, _missileTime = 0, _shieldTime = 0;                 // elapsed
  float _freezeDeltaTime = 0, _missileDeltaTime = 0, _shieldDeltaTime = 0;  // granted (stacks)
  float freezePowerupTime = 5, powerMissilePowerupTime = 10, shieldPowerupTime = 8;

  int starsCollectedThisLevel = 0;
  bool midLevelScreenOn = false;
  bool tutorialIsActive = false;
  bool powerupTutActive = false;
  bool upgradeTutActive = false;
  bool SecTankDead = false;
  engine::Color levelCol{1, 1, 1, 1};
  float _currentBossHealthPercentage = 0;
  int _currentEnemyHelicopterHealth = 0;
  bool startGameAfterNoRevive = false;
  bool startGameAfterExit = false;
  bool bossJustDefeated = false;
  bool isTaskUnlock = false;
  bool tasksEnabled = false;
  int unlockedTanks = 0;
  int totalTanks = 0;
  UpgradeType _upgradeByAdType = UpgradeType::BULLET;

  // --- Documents (parsed when the scene starts) ---
  std::unique_ptr<BombDataFromJson> _bombDataFromJson;
  // The scene supplies this record; a broken ads document keeps it with both
  // probabilities set to 1.
  AdsProbab adsProbab;
  std::optional<AutoUpgradeData> _autoUpgradeData;
  UpgradeTankPopupData _upgradeTankPopupData;
  std::vector<BottomBtnJson> bbjl;

  // --- References supplied by the scene ---
  engine::Ref<Cannon> _cannon;
  engine::Ref<Missiles> _missiles;
  engine::Ref<TankTextAnimation> _tankTextAnimation;
  // Shared tables: the tank table's UpgradeLevel values are run-time state that outlives
  // a scene reload, like an asset edited in memory.
  std::shared_ptr<TankDataScriptable> _tankDataScriptable;
  std::shared_ptr<const std::vector<TankSkinData>> _tankSkins;
  std::string meteorSpawnerPrefab = "MeteorSpawner";  // template name
  engine::Ref<engine::GameObject> meteorSpawnerParent;
  engine::Ref<PowerupSpawner> _powerupSpawner;
  engine::Ref<engine::GameObject> p1, p2, p3;

  // --- Found at run time ---
  engine::Ref<LevelBackgroundManager> _levelBackgroundManager;
  engine::Ref<GameMenu> _gameMenu;
  engine::Ref<FreeGift> _freeGift;

  // --- Operations ---
  void StartGame();
  void AddToCurrentScore(int score);
  int GetCurrentScore() const { return currentLevelScore; }
  // A meteor's sorting layer: the front of the free queue, else a new highest layer.
  int GetFromLayerQueue();
  void PutToLayerQueue(int _layerOrder);
  void ApplyPowerup(PowerupType _type);
  void ReviveWithShield();
  bool GetFreezePowerupStatus() const { return freezePowerup; }
  bool GetShieldPowerupStatus() const { return ShieldPowerup; }
  void DecreaseCannonHealth();
  void DecreaseCannonHealthByBomb();
  void ResetCannonHealth();
  void ResetHealth();
  void ResetPowerup();
  // The tank's full health: GameData::Health, or the starting health when the store
  // holds 0 or less (a corrupt store), so a run never begins dead and the HUD draws
  // the same maximum the session plays with.
  static int MaxHealth();
  Missiles* GetMissileSpawner() const { return _missiles.get(); }
  Cannon* GetCannon() const { return _cannon.get(); }
  void StartBossDefeatedCoroutine();
  void ChangeUiColour(engine::Color _col);
  void UpdateData(bool val);
  void SetGameVariables();
  void SaveGame();
  void LevelupReached();
  // The HUD's call on every change of the kill count or the boss stage: decides the
  // level step from the run's counters and the HUD's view of its visit, applies it
  // (the boss stage starts, the level rises, the level event is sent) and returns it
  // for the HUD to show.
  LevelDecision AdvanceLevelProgress(bool startFromHome, bool bossStagePlayed);
  void CallLevelCompleteScreen();
  void ChangeBombStatsOnLevelChange();
  // The level band in use (the last one once the index has run past the end).
  const BombDataObject& GetLevelData() const;
  void OpenReviveMenu();
  // What a loss does when no tank-upgrade offer stands in: the revive screen, the game
  // paused, the game-over sound and one more step of reduced difficulty.
  void OpenReviveScreen();
  void OpenAchivementPanel();
  void ShowTut(TutorialType tt);
  void SpawnMetorSpawner();
  FreeGift* GetFreeGift();
  engine::GameObject* GetLevelBgManager() const;
  const UpgradeTankPopupData& GetUpgradeData() const { return _upgradeTankPopupData; }

  // Bound-checked views of the tank tables: a stored TankIndex or TankSkinIndex outside
  // the tables falls back to the first entry, so a corrupt store never indexes out of range.
  int GetTankIndex() const;
  int GetTankSkinIndex() const;
  const TankProperties* GetTankProperties(int index) const;
  const TankSkins* GetCurrentSkin() const;
  // The live spawner created by SpawnMetorSpawner (null before the first one).
  MeteorSpawner* GetMeteorSpawner() const { return _meteorSpawner.get(); }

  // Engine callbacks.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DecreaseHealthCommon(bool byBomb);
  void TankDestroyed(bool byBomb);
  bool TankUpgradeOfferDue(bool afterComplete) const;
  void ApplyAutoFireRateUpgrade();
  // Announced, the spawner brings the helicopter in at once; unannounced (a fifth level
  // just cleared), it comes when play resumes after the level-complete screen.
  void StartBossStage(bool announce);
  void LogLevelCompleteEvent(int level);
  engine::Coroutine BossDefeatedSequence();
  void TickPowerups(float dt);
  void ReleaseMeteorsFromFreeze(bool freeze);
  void ShowTankText(const char* text);
  void LoadLevelData();
  void LoadAdsDocument();
  void LoadUpgradeTankPopupData();
  void LoadAutoUpgradeData();
  void LoadBottomButtons();

  engine::Ref<MeteorSpawner> _meteorSpawner;
  bool _duplicate = false;
  // Level reached when the automatic fire-rate upgrade was last applied in this session;
  // a fifth level reaches LevelupReached twice (boss pending, boss cleared) without
  // rising in between and must upgrade once.
  int _autoUpgradeAppliedAtLevel = 0;
  std::vector<engine::Ref<Meteor>> _meteorScratch;
};

}  // namespace game
