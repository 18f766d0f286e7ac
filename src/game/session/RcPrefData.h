/*
 * Declares the static accessors through which remotely tuned settings are read and written. Each
 * property is a getter, paired with a setter named after it unless it is read-only, and the
 * getter's return type decides the kind its key holds in the store. Because nothing is cached, a
 * changed value takes effect at the next getter call, with no reload step. Adding a stored
 * property takes a declaration here, a key and default in the source file, and a matching kind in
 * PropertyKinds, which answers for every property key.
 */
#pragma once
// Typed access to the cached remote configuration: tuning values and documents that
// the remote fetch writes after each fetch, each with its built-in default. Same rules
// as GameData (no caching; booleans 1/0, true only for 1). Read-only properties have
// no writer anywhere, so they always yield their default.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// All members are static, so no instance is needed. The state behind them is the preference store,
// shared by every caller, so a set made in one place is seen everywhere.
class RcPrefData {
 public:
  // Built-in defaults: our privacy-policy address and the documents, byte for byte.
  static const std::string_view kDefaultPrivacyPolicy;
  // Declared const and defined in the source file, not constexpr here, so other files can read
  // these views at run time but cannot use them in constant expressions.
  static const std::string_view kDefaultAutoLevelUpgradeFireRate;  // CR LF, two spaces
  static const std::string_view kDefaultShowTankUpgrade;           // CR LF, two spaces
  static const std::string_view kDefaultBottomBtnsVisibility;      // LF, two spaces

  // A setter takes the type its getter returns, except that text goes in as a string_view and
  // comes back as an owned string.
  static float RewardMultiplyFactor();
  static void SetRewardMultiplyFactor(float v);
  static int32_t BossHelicopterHealth();
  static void SetBossHelicopterHealth(int32_t v);
  static int32_t FreeGiftTime();
  static void SetFreeGiftTime(int32_t v);
  static int32_t FreeGiftStarsProbablity();
  static void SetFreeGiftStarsProbablity(int32_t v);
  static int32_t RewardAmountRewardMultiplier();
  static void SetRewardAmountRewardMultiplier(int32_t v);
  static float MeteorDragValue();  // read-only
  // Text getters return a string by value, so the caller's copy is not changed by a later set.
  // Read again to see a new value.
  static std::string ShopDataPrefs();
  static void SetShopDataPrefs(std::string_view v);
  static bool BannerAdEnabled();
  static void SetBannerAdEnabled(bool v);
  static bool AppOpenAdEnabled();
  static void SetAppOpenAdEnabled(bool v);
  static std::string DailyRewardData();
  static void SetDailyRewardData(std::string_view v);
  static std::string DailyTaskData();
  static void SetDailyTaskData(std::string_view v);
  static std::string SpecialUpgradeCosts();
  static void SetSpecialUpgradeCosts(std::string_view v);
  static int32_t MedalsRewardCount();
  static void SetMedalsRewardCount(int32_t v);
  static bool EnableStunnEffect();
  static void SetEnableStunnEffect(bool v);
  static float bombNumberFactor();  // read-only
  static std::string BombNumberJson();
  static void SetBombNumberJson(std::string_view v);
  static bool TutorialEnabled();
  static void SetTutorialEnabled(bool v);
  static std::string AdsProbabJson();
  static void SetAdsProbabJson(std::string_view v);
  static std::string PrivacyPolicy();
  static void SetPrivacyPolicy(std::string_view v);
  static float DifficultyFactorOnTankUpgrade();
  static void SetDifficultyFactorOnTankUpgrade(float v);
  static bool PlayWithoutInternet();
  static void SetPlayWithoutInternet(bool v);
  static bool NotificationShouldSchedule();
  static void SetNotificationShouldSchedule(bool v);
  static int32_t NotificationScheduleTime();
  static void SetNotificationScheduleTime(int32_t v);
  static bool ShowBlurrBg();
  static void SetShowBlurrBg(bool v);
  static int32_t levelForBanner();
  static void SetlevelForBanner(int32_t v);
  static std::string PlayBtnText();
  static void SetPlayBtnText(std::string_view v);
  static std::string AutoLevelUpgradeFireRate();
  static void SetAutoLevelUpgradeFireRate(std::string_view v);
  static std::string ShowTankUpgrade();
  static void SetShowTankUpgrade(std::string_view v);
  static bool ShowWaves();
  static void SetShowWaves(bool v);
  static bool ShowNewRevivePanel();
  static void SetShowNewRevivePanel(bool v);
  static bool ShowNewBoss();
  static void SetShowNewBoss(bool v);
  static bool ShowNewBossWinPopup();
  static void SetShowNewBossWinPopup(bool v);
  static bool StartFromZeroScore();
  static void SetStartFromZeroScore(bool v);
  static bool PauseAfterFocusOut();
  static void SetPauseAfterFocusOut(bool v);
  static bool ShowNewFTUFlow();
  static void SetShowNewFTUFlow(bool v);
  static int32_t CoinsOnGameOver();
  static void SetCoinsOnGameOver(int32_t v);
  // By default the text is a JSON array, where the other two built-in documents are objects.
  static std::string BottomBtnsVisibility();
  static void SetBottomBtnsVisibility(std::string_view v);
  static int32_t retryAdsFrequency();
  static void SetretryAdsFrequency(int32_t v);
  static int32_t levelCompleteAdsFrequency();
  static void SetlevelCompleteAdsFrequency(int32_t v);
  static bool GoToHomeAfterLevelComplete();
  static void SetGoToHomeAfterLevelComplete(bool v);
  static bool HomeScreenAds();
  static void SetHomeScreenAds(bool v);
  static bool ShowOnboardingPopup();
  static void SetShowOnboardingPopup(bool v);
  static int32_t medalsRequireForRevive();
  static void SetmedalsRequireForRevive(int32_t v);
};

}  // namespace game
