/*
 * Maps each remote setting to one string key in the preference store. A stored property has a
 * getter that hands prefs the key with a built-in default and a setter that writes the same key,
 * so the two must change together. Nothing is held here between calls, and the setters pass values
 * on without checking ranges or parsing documents. Two factors are plain constants that bypass the
 * store. Several keys differ from their method names, so search by key string when tracing a
 * stored value.
 */
#include "game/session/RcPrefData.h"

#include "game/session/PrefAccess.h"

namespace game {

// The address of our privacy-policy page until the remote configuration names another.
const std::string_view RcPrefData::kDefaultPrivacyPolicy = "https://veltrax.example/privacy-policy";
// The carriage returns and indentation are part of the value, since this text is handed out
// unparsed when it serves as the default. The view points at a string literal, which lives for the
// whole program, so it cannot dangle.
const std::string_view RcPrefData::kDefaultAutoLevelUpgradeFireRate =
    "{\r\n"
    "  \"upgradeAtLevel\": 0,\r\n"
    "  \"bulletLevelsToUpgrade\": 0\r\n"
    "}";
// Two switches and two numbers in one JSON object, with both switches off and both numbers 0.
// Adjacent literals join into one string, so a comma or brace lost from the JSON still compiles
// and only shows when the text is parsed.
const std::string_view RcPrefData::kDefaultShowTankUpgrade =
    "{\r\n"
    "  \"showAfterComplete\": false,\r\n"
    "  \"showAfterLost\": false,\r\n"
    "  \"levelToShow\": 0,\r\n"
    "  \"failureCount\": 0\r\n"
    "}";
// Unlike the two documents above, this is an array and has plain LF line ends, so a reader must
// walk its entries instead of looking up members at the top. It lists task, tanks and themes in
// that order, each with enableLevel 0.
const std::string_view RcPrefData::kDefaultBottomBtnsVisibility =
    "[\n"
    "  {\n"
    "    \"optionName\": \"task\",\n"
    "    \"enableLevel\": 0\n"
    "  },\n"
    "  {\n"
    "    \"optionName\": \"tanks\",\n"
    "    \"enableLevel\": 0\n"
    "  },\n"
    "  {\n"
    "    \"optionName\": \"themes\",\n"
    "    \"enableLevel\": 0\n"
    "  }\n"
    "]";

// The key is "RewardMultiplier", not the method name. Renaming the key would leave values already
// stored under it unread and bring back the default of 2.0.
float RcPrefData::RewardMultiplyFactor() { return prefs::Float("RewardMultiplier", 2.0f); }
void RcPrefData::SetRewardMultiplyFactor(float v) { prefs::SetFloat("RewardMultiplier", v); }
int32_t RcPrefData::BossHelicopterHealth() { return prefs::Int("BossHelicopterHealth", 25); }
void RcPrefData::SetBossHelicopterHealth(int32_t v) { prefs::SetInt("BossHelicopterHealth", v); }
int32_t RcPrefData::FreeGiftTime() { return prefs::Int("FreeGiftTime", 180); }
void RcPrefData::SetFreeGiftTime(int32_t v) { prefs::SetInt("FreeGiftTime", v); }
// The misspelling is part of the stored key. Correcting it in both strings would cut the getter
// off from values saved earlier, and correcting only one of the pair would make writes invisible
// to reads.
int32_t RcPrefData::FreeGiftStarsProbablity() { return prefs::Int("FreeGiftStarsProbablity", 80); }
void RcPrefData::SetFreeGiftStarsProbablity(int32_t v) { prefs::SetInt("FreeGiftStarsProbablity", v); }
// Stored under "RewardAmount", a separate key from "RewardMultiplier" above despite the similar
// method names: this one is a whole number defaulting to 100, that one a float defaulting to 2.
int32_t RcPrefData::RewardAmountRewardMultiplier() { return prefs::Int("RewardAmount", 100); }
void RcPrefData::SetRewardAmountRewardMultiplier(int32_t v) { prefs::SetInt("RewardAmount", v); }
// Read-only: nothing in the game writes "MeteorDrag" or "X_Factor", so these are fixed
// at their defaults even if a stray value sits under the key.
float RcPrefData::MeteorDragValue() { return 0.9f; }
// Document text is returned as a plain string, so a malformed value given to the setter is not
// rejected here and has to be handled by whoever parses it.
std::string RcPrefData::ShopDataPrefs() { return prefs::String("ShopDataPrefs", ""); }
void RcPrefData::SetShopDataPrefs(std::string_view v) { prefs::SetString("ShopDataPrefs", v); }
bool RcPrefData::BannerAdEnabled() { return prefs::Bool("BannerAdEnabled", false); }
void RcPrefData::SetBannerAdEnabled(bool v) { prefs::SetBool("BannerAdEnabled", v); }
bool RcPrefData::AppOpenAdEnabled() { return prefs::Bool("AppOpenAdEnabled", false); }
void RcPrefData::SetAppOpenAdEnabled(bool v) { prefs::SetBool("AppOpenAdEnabled", v); }
std::string RcPrefData::DailyRewardData() { return prefs::String("DailyRewardData", ""); }
void RcPrefData::SetDailyRewardData(std::string_view v) { prefs::SetString("DailyRewardData", v); }
std::string RcPrefData::DailyTaskData() { return prefs::String("DailyTaskData", ""); }
void RcPrefData::SetDailyTaskData(std::string_view v) { prefs::SetString("DailyTaskData", v); }
std::string RcPrefData::SpecialUpgradeCosts() { return prefs::String("SpecialUpgradeCosts", ""); }
void RcPrefData::SetSpecialUpgradeCosts(std::string_view v) { prefs::SetString("SpecialUpgradeCosts", v); }
int32_t RcPrefData::MedalsRewardCount() { return prefs::Int("MedalsRewardCount", 50); }
void RcPrefData::SetMedalsRewardCount(int32_t v) { prefs::SetInt("MedalsRewardCount", v); }
bool RcPrefData::EnableStunnEffect() { return prefs::Bool("EnableStunnEffect", true); }
void RcPrefData::SetEnableStunnEffect(bool v) { prefs::SetBool("EnableStunnEffect", v); }
// A constant with no key and no setter; the separate BombNumberJson text below is the part that
// can be changed through the store.
float RcPrefData::bombNumberFactor() { return 1.0f; }
std::string RcPrefData::BombNumberJson() { return prefs::String("BombNumberJson", ""); }
void RcPrefData::SetBombNumberJson(std::string_view v) { prefs::SetString("BombNumberJson", v); }
// The key turns the words round, to "EnableTutorial", and the flag defaults to off.
bool RcPrefData::TutorialEnabled() { return prefs::Bool("EnableTutorial", false); }
void RcPrefData::SetTutorialEnabled(bool v) { prefs::SetBool("EnableTutorial", v); }
std::string RcPrefData::AdsProbabJson() { return prefs::String("AdsProbabJson", ""); }
void RcPrefData::SetAdsProbabJson(std::string_view v) { prefs::SetString("AdsProbabJson", v); }
std::string RcPrefData::PrivacyPolicy() { return prefs::String("PrivacyPolicy", kDefaultPrivacyPolicy); }
void RcPrefData::SetPrivacyPolicy(std::string_view v) { prefs::SetString("PrivacyPolicy", v); }
float RcPrefData::DifficultyFactorOnTankUpgrade() { return prefs::Float("DifficultyFactorOnTankUpgrade", 0.4f); }
void RcPrefData::SetDifficultyFactorOnTankUpgrade(float v) { prefs::SetFloat("DifficultyFactorOnTankUpgrade", v); }
bool RcPrefData::PlayWithoutInternet() { return prefs::Bool("PlayWithoutInternet", true); }
void RcPrefData::SetPlayWithoutInternet(bool v) { prefs::SetBool("PlayWithoutInternet", v); }
bool RcPrefData::NotificationShouldSchedule() { return prefs::Bool("NotificationShouldSchedule", true); }
void RcPrefData::SetNotificationShouldSchedule(bool v) { prefs::SetBool("NotificationShouldSchedule", v); }
int32_t RcPrefData::NotificationScheduleTime() { return prefs::Int("NotificationScheduleTime", 86400); }
void RcPrefData::SetNotificationScheduleTime(int32_t v) { prefs::SetInt("NotificationScheduleTime", v); }
// The key ends in Ui where the method ends in Bg, so a search for the method name will not find
// the stored entry.
bool RcPrefData::ShowBlurrBg() { return prefs::Bool("ShowBlurrUi", false); }
void RcPrefData::SetShowBlurrBg(bool v) { prefs::SetBool("ShowBlurrUi", v); }
int32_t RcPrefData::levelForBanner() { return prefs::Int("levelForBanner", 0); }
void RcPrefData::SetlevelForBanner(int32_t v) { prefs::SetInt("levelForBanner", v); }
std::string RcPrefData::PlayBtnText() { return prefs::String("PlayBtnText", "ATTACK"); }
void RcPrefData::SetPlayBtnText(std::string_view v) { prefs::SetString("PlayBtnText", v); }
// Falls back to the CR LF document defined above, so callers get a complete document even before
// anything has been fetched.
std::string RcPrefData::AutoLevelUpgradeFireRate() { return prefs::String("AutoLevelUpgradeFireRate", kDefaultAutoLevelUpgradeFireRate); }
void RcPrefData::SetAutoLevelUpgradeFireRate(std::string_view v) { prefs::SetString("AutoLevelUpgradeFireRate", v); }
std::string RcPrefData::ShowTankUpgrade() { return prefs::String("ShowTankUpgrade", kDefaultShowTankUpgrade); }
void RcPrefData::SetShowTankUpgrade(std::string_view v) { prefs::SetString("ShowTankUpgrade", v); }
bool RcPrefData::ShowWaves() { return prefs::Bool("ShowWaves", false); }
void RcPrefData::SetShowWaves(bool v) { prefs::SetBool("ShowWaves", v); }
bool RcPrefData::ShowNewRevivePanel() { return prefs::Bool("ShowNewRevivePanel", false); }
void RcPrefData::SetShowNewRevivePanel(bool v) { prefs::SetBool("ShowNewRevivePanel", v); }
bool RcPrefData::ShowNewBoss() { return prefs::Bool("ShowNewBoss", false); }
void RcPrefData::SetShowNewBoss(bool v) { prefs::SetBool("ShowNewBoss", v); }
bool RcPrefData::ShowNewBossWinPopup() { return prefs::Bool("ShowNewBossWinPopup", false); }
void RcPrefData::SetShowNewBossWinPopup(bool v) { prefs::SetBool("ShowNewBossWinPopup", v); }
bool RcPrefData::StartFromZeroScore() { return prefs::Bool("StartFromZeroScore", false); }
void RcPrefData::SetStartFromZeroScore(bool v) { prefs::SetBool("StartFromZeroScore", v); }
bool RcPrefData::PauseAfterFocusOut() { return prefs::Bool("PauseAfterFocusOut", false); }
void RcPrefData::SetPauseAfterFocusOut(bool v) { prefs::SetBool("PauseAfterFocusOut", v); }
bool RcPrefData::ShowNewFTUFlow() { return prefs::Bool("ShowNewFTUFlow", false); }
void RcPrefData::SetShowNewFTUFlow(bool v) { prefs::SetBool("ShowNewFTUFlow", v); }
int32_t RcPrefData::CoinsOnGameOver() { return prefs::Int("CoinsOnGameOver", 250); }
void RcPrefData::SetCoinsOnGameOver(int32_t v) { prefs::SetInt("CoinsOnGameOver", v); }
// The key is "ShowBottomBtns", although the value is a JSON list and not a switch.
std::string RcPrefData::BottomBtnsVisibility() { return prefs::String("ShowBottomBtns", kDefaultBottomBtnsVisibility); }
void RcPrefData::SetBottomBtnsVisibility(std::string_view v) { prefs::SetString("ShowBottomBtns", v); }
// The key says probablity while the method says frequency, and the default is 3. The
// level-complete counterpart below has its own key, so the two can be set apart.
int32_t RcPrefData::retryAdsFrequency() { return prefs::Int("retryAdsProbablity", 3); }
void RcPrefData::SetretryAdsFrequency(int32_t v) { prefs::SetInt("retryAdsProbablity", v); }
int32_t RcPrefData::levelCompleteAdsFrequency() { return prefs::Int("levelCompleteAdsFrequency", 3); }
void RcPrefData::SetlevelCompleteAdsFrequency(int32_t v) { prefs::SetInt("levelCompleteAdsFrequency", v); }
// The key stops at "GoToHomeAfterLevel"; the method name's last word is not part of it.
bool RcPrefData::GoToHomeAfterLevelComplete() { return prefs::Bool("GoToHomeAfterLevel", true); }
void RcPrefData::SetGoToHomeAfterLevelComplete(bool v) { prefs::SetBool("GoToHomeAfterLevel", v); }
bool RcPrefData::HomeScreenAds() { return prefs::Bool("HomeScreenAds", true); }
void RcPrefData::SetHomeScreenAds(bool v) { prefs::SetBool("HomeScreenAds", v); }
bool RcPrefData::ShowOnboardingPopup() { return prefs::Bool("ShowOnboardingPopup", true); }
void RcPrefData::SetShowOnboardingPopup(bool v) { prefs::SetBool("ShowOnboardingPopup", v); }
int32_t RcPrefData::medalsRequireForRevive() { return prefs::Int("medalsRequireForRevive", 2); }
void RcPrefData::SetmedalsRequireForRevive(int32_t v) { prefs::SetInt("medalsRequireForRevive", v); }

}  // namespace game
