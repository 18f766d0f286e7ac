#pragma once
// Typed access to the player's own progress and settings in the preference store.
// Nothing is cached: every read goes to the store (its in-memory copy) and every write
// goes straight to it, so a value written is visible to the very next read anywhere.
// Booleans are stored as 1/0 and read true only for 1.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class GameData {
 public:
  static bool IsBossLevelActive();
  static void SetIsBossLevelActive(bool v);
  static bool Music();
  static void SetMusic(bool v);
  static int32_t Retries();
  static void SetRetries(int32_t v);
  static bool Sound();
  static void SetSound(bool v);
  static bool Vibarte();
  static void SetVibarte(bool v);
  static int32_t Medals();
  static void SetMedals(int32_t v);
  static int32_t SelectedTheme();
  static void SetSelectedTheme(int32_t v);
  static int32_t Stars();
  static void SetStars(int32_t v);
  static int32_t Health();
  static void SetHealth(int32_t v);
  static int32_t FreezeTime();
  static void SetFreezeTime(int32_t v);
  static int32_t ShieldTime();
  static void SetShieldTime(int32_t v);
  static int32_t BulletTime();
  static void SetBulletTime(int32_t v);
  static float BulletSpeed();
  static void SetBulletSpeed(float v);
  // The saved run record as text (see SavedState); "" means no run saved.
  static std::string SavedState();
  static void SetSavedState(std::string_view v);
  static void SetBossWinRewardedAdProbablity(float v);  // write-only
  static bool MovementTutorialShown();
  static void SetMovementTutorialShown(bool v);
  static bool PowerupIconTutorialShown();
  static void SetPowerupIconTutorialShown(bool v);
  static bool UpgradeTutorialShownLevelComplete();
  static void SetUpgradeTutorialShownLevelComplete(bool v);
  static bool UpgradeTutorialShownMainMenu();
  static void SetUpgradeTutorialShownMainMenu(bool v);
  static bool AudiosDownloaded();
  static void SetAudiosDownloaded(bool v);
  static int32_t BulletDamage();
  static void SetBulletDamage(int32_t v);
  static int32_t BulletDamageLevel();
  static void SetBulletDamageLevel(int32_t v);
  static int32_t BulletPowerupCount();
  static void SetBulletPowerupCount(int32_t v);
  static int32_t FreezePowerupCount();
  static void SetFreezePowerupCount(int32_t v);
  static int32_t ShieldPowerupCount();
  static void SetShieldPowerupCount(int32_t v);
  static int32_t DailyRewardDaysClaimed();
  static void SetDailyRewardDaysClaimed(int32_t v);
  static int32_t TankIndex();
  static void SetTankIndex(int32_t v);
  static int32_t TankSkinIndex();
  static void SetTankSkinIndex(int32_t v);
  static int32_t AudioClipIndex();
  static void SetAudioClipIndex(int32_t v);
  static std::string CurrentWeekData();
  static void SetCurrentWeekData(std::string_view v);
  static int32_t GamePlayed();
  static void SetGamePlayed(int32_t v);
  static int32_t ReducedDiff();
  static void SetReducedDiff(int32_t v);
  static void SetDefaultThemeOnRc(int32_t v);  // write-only; only its presence is tested
  static int32_t PowerupLocationInGame();
  static void SetPowerupLocationInGame(int32_t v);
  static int32_t Lives();
  static void SetLives(int32_t v);
  static bool IsFtu();
  static void SetIsFtu(bool v);

  // Keys built at run time.
  static int32_t GetInt(std::string_view key);  // default 0
  static void SetInt(std::string_view key, int32_t value);
  static bool IsBool(std::string_view key);  // true only for a stored 1
  static void SetBool(std::string_view key, bool value);
  static std::string GetString(std::string_view key);  // default ""
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  // Minutes and hours to seconds, in 64 bits so large remote values cannot overflow.
  static int64_t Minutes(int64_t value) { return value * 60; }
  static int64_t Hours(int64_t value) { return value * 3600; }

  // Tank upgrade level: key = tank name + tank index + "upgrade", default 0, read as
  // 0 to kMaxTankUpgradeLevel whatever the store holds.
  static constexpr int32_t kMaxTankUpgradeLevel = 3;
  static std::string TankUpgradeKey(std::string_view tankName, int32_t tankIndex);
  static int32_t TankUpgradeLevel(std::string_view tankName, int32_t tankIndex);
  static void SetTankUpgradeLevel(std::string_view tankName, int32_t tankIndex, int32_t level);
  // Theme owned: key = theme name + index in its list; 1 means owned.
  static std::string ThemeOwnedKey(std::string_view themeName, int32_t themeIndex);
  static bool IsThemeOwned(std::string_view themeName, int32_t themeIndex);
  static void SetThemeOwned(std::string_view themeName, int32_t themeIndex, bool owned);
};

}  // namespace game
