/*
 * Tells which storage kind a preference key belongs to, from a fixed table of key and kind pairs.
 * The table is constant data built at compile time, so a lookup reads no store and depends on no
 * earlier setup call. Keys are plain text repeated from the code that reads and writes them, so a
 * renamed or added property needs its row changed here too, or the lookup will not find it.
 */
#include "game/session/PropertyKinds.h"

#include <utility>

namespace game {

namespace {
using platform::PrefKind;
// Booleans share the integer kind because PrefAccess.h stores them as 1 or 0. A caller therefore
// can't tell the two apart from the result: MUSIC_KEY and STARS both give Int.
constexpr PrefKind kBool = PrefKind::Int;
constexpr PrefKind kInt = PrefKind::Int;
constexpr PrefKind kFloat = PrefKind::Float;
constexpr PrefKind kString = PrefKind::String;

// GameData properties, then RcPrefData properties, in their declaration order.
constexpr std::pair<std::string_view, PrefKind> kKinds[] = {
    {"BOSS_LEVEL_ACTIVE", kBool},
    {"MUSIC_KEY", kBool},
    {"RETRIES", kInt},
    {"SOUND_KEY", kBool},
    {"VIBRATE_KEY", kBool},
    {"DIMOND_KEY", kInt},
    {"SELECTED_THEME", kInt},
    {"STARS", kInt},
    {"HEALTH", kInt},
    {"FREEZETIME", kInt},
    {"SHIELDTIME", kInt},
    {"BULLETTIME", kInt},
    {"BULLET", kFloat},
    {"SAVED_STATE", kString},
    {"ACHIVEMENT_AD_PROBAB", kFloat},
    {"TUTORIAL_1_KEY", kBool},
    {"TUTORIAL_3_KEY", kBool},
    {"TUTORIAL_4_KEY", kBool},
    {"TUTORIAL_7_KEY", kBool},
    {"AudiosDownloaded", kBool},
    {"BULLETSTRENGTH", kInt},
    {"BULLETSTRENGTHlevel", kInt},
    {"BULLET_POWER_COUNT", kInt},
    {"FREEZE_POWER_COUNT", kInt},
    {"SHIELD_POWER_COUNT", kInt},
    {"Daily_Reward_Days_Claimed", kInt},
    {"tank_index", kInt},
    {"tank_skin_index", kInt},
    {"audio_clip_index", kInt},
    {"CURRENT_WEEK_DATA", kString},
    {"GAME_PLAYED", kInt},
    {"REDUCED_DIFF", kInt},
    {"DEFAULT_THEME_RC", kInt},
    {"POWERUP_LOCATION_INGAME", kInt},
    {"LIVES", kInt},
    {"IsFtu", kBool},
    {"RewardMultiplier", kFloat},
    {"BossHelicopterHealth", kInt},
    {"FreeGiftTime", kInt},
    {"FreeGiftStarsProbablity", kInt},
    {"RewardAmount", kInt},
    {"MeteorDrag", kFloat},
    {"ShopDataPrefs", kString},
    {"BannerAdEnabled", kBool},
    {"AppOpenAdEnabled", kBool},
    {"DailyRewardData", kString},
    {"DailyTaskData", kString},
    {"SpecialUpgradeCosts", kString},
    {"MedalsRewardCount", kInt},
    {"EnableStunnEffect", kBool},
    {"X_Factor", kFloat},
    {"BombNumberJson", kString},
    {"EnableTutorial", kBool},
    {"AdsProbabJson", kString},
    {"PrivacyPolicy", kString},
    {"DifficultyFactorOnTankUpgrade", kFloat},
    {"PlayWithoutInternet", kBool},
    {"NotificationShouldSchedule", kBool},
    {"NotificationScheduleTime", kInt},
    {"ShowBlurrUi", kBool},
    {"levelForBanner", kInt},
    {"PlayBtnText", kString},
    {"AutoLevelUpgradeFireRate", kString},
    {"ShowTankUpgrade", kString},
    {"ShowWaves", kBool},
    {"ShowNewRevivePanel", kBool},
    {"ShowNewBoss", kBool},
    {"ShowNewBossWinPopup", kBool},
    {"StartFromZeroScore", kBool},
    {"PauseAfterFocusOut", kBool},
    {"ShowNewFTUFlow", kBool},
    {"CoinsOnGameOver", kInt},
    {"ShowBottomBtns", kString},
    {"retryAdsProbablity", kInt},
    {"levelCompleteAdsFrequency", kInt},
    {"GoToHomeAfterLevel", kBool},
    {"HomeScreenAds", kBool},
    {"ShowOnboardingPopup", kBool},
    {"medalsRequireForRevive", kInt},
};
}  // namespace

// Returns an empty optional for a key outside the table, so an unknown key stays distinct from
// every real kind and the caller must handle it.
std::optional<platform::PrefKind> PropertyKinds::Of(std::string_view key) {
  // Compares whole keys, case included, so BULLETSTRENGTH does not match BULLETSTRENGTHlevel, and
  // BULLET gives Float while BULLETTIME gives Int. The first match wins, so a second row for the
  // same key would have no effect.
  for (const auto& [k, kind] : kKinds)
    if (k == key) return kind;
  return std::nullopt;
}

}  // namespace game
