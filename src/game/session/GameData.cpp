/*
 * Ties each named setting to one string key in the preference store, together with the default
 * handed over on a read. The getter and setter of a pair must spell the key alike, or a written
 * value would not be read back. Values pass through unchecked, except the tank upgrade level,
 * which is clamped when read. The tank and theme helpers build their keys at run time and go
 * through the generic accessors. The keys are part of the player's saved data, so renaming one
 * makes existing saves fall back to the default.
 */
#include "game/session/GameData.h"

#include "game/session/PrefAccess.h"

namespace game {

bool GameData::IsBossLevelActive() { return prefs::Bool("BOSS_LEVEL_ACTIVE", false); }
void GameData::SetIsBossLevelActive(bool v) { prefs::SetBool("BOSS_LEVEL_ACTIVE", v); }
// Music, sound and vibration default to on, so a new player has all three until a setting is
// changed.
bool GameData::Music() { return prefs::Bool("MUSIC_KEY", true); }
void GameData::SetMusic(bool v) { prefs::SetBool("MUSIC_KEY", v); }
// GameManager adds one when the revive menu opens and sets it back to 0 on a level-up; the tank
// upgrade offer compares it with a threshold.
int32_t GameData::Retries() { return prefs::Int("RETRIES", 0); }
void GameData::SetRetries(int32_t v) { prefs::SetInt("RETRIES", v); }
bool GameData::Sound() { return prefs::Bool("SOUND_KEY", true); }
void GameData::SetSound(bool v) { prefs::SetBool("SOUND_KEY", v); }
bool GameData::Vibarte() { return prefs::Bool("VIBRATE_KEY", true); }
void GameData::SetVibarte(bool v) { prefs::SetBool("VIBRATE_KEY", v); }
// The key differs from the method name. Changing it would make balances already stored read as 0.
int32_t GameData::Medals() { return prefs::Int("DIMOND_KEY", 0); }
void GameData::SetMedals(int32_t v) { prefs::SetInt("DIMOND_KEY", v); }
int32_t GameData::SelectedTheme() { return prefs::Int("SELECTED_THEME", 0); }
void GameData::SetSelectedTheme(int32_t v) { prefs::SetInt("SELECTED_THEME", v); }
// A new player starts with 500. Change the balance by reading it here first: adding 20 then stores
// 520, not 20.
int32_t GameData::Stars() { return prefs::Int("STARS", 500); }
void GameData::SetStars(int32_t v) { prefs::SetInt("STARS", v); }
// Zero or negative stored values come back as they are; GameManager::MaxHealth replaces them with
// 2.
int32_t GameData::Health() { return prefs::Int("HEALTH", 2); }
void GameData::SetHealth(int32_t v) { prefs::SetInt("HEALTH", v); }
// Freeze, shield and bullet times are whole seconds. GameManager keeps its own copies and
// refreshes them when it is enabled and on each pause event, so a new value does not reach it at
// once.
int32_t GameData::FreezeTime() { return prefs::Int("FREEZETIME", 4); }
void GameData::SetFreezeTime(int32_t v) { prefs::SetInt("FREEZETIME", v); }
int32_t GameData::ShieldTime() { return prefs::Int("SHIELDTIME", 7); }
void GameData::SetShieldTime(int32_t v) { prefs::SetInt("SHIELDTIME", v); }
int32_t GameData::BulletTime() { return prefs::Int("BULLETTIME", 8); }
void GameData::SetBulletTime(int32_t v) { prefs::SetInt("BULLETTIME", v); }
// The default equals kDefaultFireRate in GameManager.cpp; keep the two in step.
float GameData::BulletSpeed() { return prefs::Float("BULLET", 1.5f); }
void GameData::SetBulletSpeed(float v) { prefs::SetFloat("BULLET", v); }
std::string GameData::SavedState() { return prefs::String("SAVED_STATE", ""); }
void GameData::SetSavedState(std::string_view v) { prefs::SetString("SAVED_STATE", v); }
void GameData::SetBossWinRewardedAdProbablity(float v) { prefs::SetFloat("ACHIVEMENT_AD_PROBAB", v); }
bool GameData::MovementTutorialShown() { return prefs::Bool("TUTORIAL_1_KEY", false); }
void GameData::SetMovementTutorialShown(bool v) { prefs::SetBool("TUTORIAL_1_KEY", v); }
bool GameData::PowerupIconTutorialShown() { return prefs::Bool("TUTORIAL_3_KEY", false); }
void GameData::SetPowerupIconTutorialShown(bool v) { prefs::SetBool("TUTORIAL_3_KEY", v); }
// Defaults to true, unlike the other tutorial flags, so this one counts as shown until false is
// stored.
bool GameData::UpgradeTutorialShownLevelComplete() { return prefs::Bool("TUTORIAL_4_KEY", true); }
void GameData::SetUpgradeTutorialShownLevelComplete(bool v) { prefs::SetBool("TUTORIAL_4_KEY", v); }
bool GameData::UpgradeTutorialShownMainMenu() { return prefs::Bool("TUTORIAL_7_KEY", false); }
void GameData::SetUpgradeTutorialShownMainMenu(bool v) { prefs::SetBool("TUTORIAL_7_KEY", v); }
bool GameData::AudiosDownloaded() { return prefs::Bool("AudiosDownloaded", true); }
void GameData::SetAudiosDownloaded(bool v) { prefs::SetBool("AudiosDownloaded", v); }
// Damage and its level use separate keys that differ only in the ending. Setting one leaves the
// other alone.
int32_t GameData::BulletDamage() { return prefs::Int("BULLETSTRENGTH", 1); }
void GameData::SetBulletDamage(int32_t v) { prefs::SetInt("BULLETSTRENGTH", v); }
int32_t GameData::BulletDamageLevel() { return prefs::Int("BULLETSTRENGTHlevel", 1); }
void GameData::SetBulletDamageLevel(int32_t v) { prefs::SetInt("BULLETSTRENGTHlevel", v); }
int32_t GameData::BulletPowerupCount() { return prefs::Int("BULLET_POWER_COUNT", 5); }
void GameData::SetBulletPowerupCount(int32_t v) { prefs::SetInt("BULLET_POWER_COUNT", v); }
int32_t GameData::FreezePowerupCount() { return prefs::Int("FREEZE_POWER_COUNT", 5); }
void GameData::SetFreezePowerupCount(int32_t v) { prefs::SetInt("FREEZE_POWER_COUNT", v); }
int32_t GameData::ShieldPowerupCount() { return prefs::Int("SHIELD_POWER_COUNT", 5); }
void GameData::SetShieldPowerupCount(int32_t v) { prefs::SetInt("SHIELD_POWER_COUNT", v); }
int32_t GameData::DailyRewardDaysClaimed() { return prefs::Int("Daily_Reward_Days_Claimed", 0); }
void GameData::SetDailyRewardDaysClaimed(int32_t v) { prefs::SetInt("Daily_Reward_Days_Claimed", v); }
// The index is not checked against the tank list here; GameManager::GetTankIndex turns one outside
// the list into 0.
int32_t GameData::TankIndex() { return prefs::Int("tank_index", 0); }
void GameData::SetTankIndex(int32_t v) { prefs::SetInt("tank_index", v); }
int32_t GameData::TankSkinIndex() { return prefs::Int("tank_skin_index", 0); }
void GameData::SetTankSkinIndex(int32_t v) { prefs::SetInt("tank_skin_index", v); }
int32_t GameData::AudioClipIndex() { return prefs::Int("audio_clip_index", 0); }
void GameData::SetAudioClipIndex(int32_t v) { prefs::SetInt("audio_clip_index", v); }
std::string GameData::CurrentWeekData() { return prefs::String("CURRENT_WEEK_DATA", ""); }
void GameData::SetCurrentWeekData(std::string_view v) { prefs::SetString("CURRENT_WEEK_DATA", v); }
int32_t GameData::GamePlayed() { return prefs::Int("GAME_PLAYED", 0); }
void GameData::SetGamePlayed(int32_t v) { prefs::SetInt("GAME_PLAYED", v); }
// GameManager raises this by one when the revive screen opens and lowers it by one, not below 0,
// after a boss win.
int32_t GameData::ReducedDiff() { return prefs::Int("REDUCED_DIFF", 0); }
void GameData::SetReducedDiff(int32_t v) { prefs::SetInt("REDUCED_DIFF", v); }
void GameData::SetDefaultThemeOnRc(int32_t v) { prefs::SetInt("DEFAULT_THEME_RC", v); }
int32_t GameData::PowerupLocationInGame() { return prefs::Int("POWERUP_LOCATION_INGAME", 0); }
void GameData::SetPowerupLocationInGame(int32_t v) { prefs::SetInt("POWERUP_LOCATION_INGAME", v); }
int32_t GameData::Lives() { return prefs::Int("LIVES", 0); }
void GameData::SetLives(int32_t v) { prefs::SetInt("LIVES", v); }
bool GameData::IsFtu() { return prefs::Bool("IsFtu", true); }
void GameData::SetIsFtu(bool v) { prefs::SetBool("IsFtu", v); }

// A stored 0 and a missing key look the same here; HasKey tells them apart.
int32_t GameData::GetInt(std::string_view key) { return prefs::Int(key, 0); }
void GameData::SetInt(std::string_view key, int32_t value) { prefs::SetInt(key, value); }
bool GameData::IsBool(std::string_view key) { return prefs::Bool(key, false); }
void GameData::SetBool(std::string_view key, bool value) { prefs::SetBool(key, value); }
std::string GameData::GetString(std::string_view key) { return prefs::String(key, ""); }
void GameData::SetString(std::string_view key, std::string_view value) { prefs::SetString(key, value); }
bool GameData::HasKey(std::string_view key) { return platform::Prefs::Current().HasKey(key); }

// The name "Scout" with index 2 gives "Scout2upgrade". Renaming a tank or moving it within the
// list therefore changes its key and leaves the stored level behind.
std::string GameData::TankUpgradeKey(std::string_view tankName, int32_t tankIndex) {
  return std::string(tankName) + std::to_string(tankIndex) + "upgrade";
}
// Clamps on the way out: -1 reads as 0, 2 as 2 and 7 as 3.
int32_t GameData::TankUpgradeLevel(std::string_view tankName, int32_t tankIndex) {
  const int32_t level = GetInt(TankUpgradeKey(tankName, tankIndex));
  return level < 0 ? 0 : (level > kMaxTankUpgradeLevel ? kMaxTankUpgradeLevel : level);
}
// Stores the level as given. A 5 stays 5 in the store, though TankUpgradeLevel then returns 3.
void GameData::SetTankUpgradeLevel(std::string_view tankName, int32_t tankIndex, int32_t level) {
  SetInt(TankUpgradeKey(tankName, tankIndex), level);
}

// The name "Forest" with index 4 gives "Forest4". The tank key's "upgrade" ending keeps the two
// families of keys apart.
std::string GameData::ThemeOwnedKey(std::string_view themeName, int32_t themeIndex) {
  return std::string(themeName) + std::to_string(themeIndex);
}
bool GameData::IsThemeOwned(std::string_view themeName, int32_t themeIndex) {
  return IsBool(ThemeOwnedKey(themeName, themeIndex));
}
// Passing false stores a 0 and does not remove the key, so HasKey still finds it.
void GameData::SetThemeOwned(std::string_view themeName, int32_t themeIndex, bool owned) {
  SetBool(ThemeOwnedKey(themeName, themeIndex), owned);
}

}  // namespace game
