/*
 * Drives the copy of remote values into the game from one static table. CopyAll walks the rows in
 * order, reads each key from the config and, when a value is present, passes it to the row's copy
 * function, which converts it and calls a setter. A row may also name a second function that then
 * brings the live ads manager in line with the store. Failures travel as exceptions: a conversion
 * throws, and Guarded turns the exception into a crash report labelled with the key.
 */
#include "game/remoteconfig/RemoteKeyTable.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "game/ads/AdsManager.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {

using Value = platform::RemoteConfig::Value;
using ConversionError = platform::RemoteConfig::ConversionError;

// The setter is a template argument, so each instantiation is a plain function with no captured
// state, and its address fits the function pointer in Row.
template <auto Set>
void Text(const Value& v) {
  Set(v.StringValue());
}
template <auto Set>
void Integer(const Value& v) {
  Set(RemoteKeyTable::LowBits(v.LongValue()));
}
template <auto Set>
void Real(const Value& v) {
  Set(RemoteKeyTable::Narrow(v.DoubleValue()));
}
template <auto Set>
void Boolean(const Value& v) {
  Set(v.BooleanValue());
}

// Rows 2 and 32: the live ads manager follows the stored value whether or not the
// copy worked, so it never runs on a switch the store does not hold.
void SyncBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->bannerAdEnabled = RcPrefData::BannerAdEnabled();
}
void SyncAppOpen() {
  if (AdsManager* ads = AdsManager::Instance()) ads->appOpenAdAdEnabled = RcPrefData::AppOpenAdEnabled();
}

struct Row {
  const char* key;
  // Called only for a value that is present. It may throw; a std::exception ends just this row's
  // copy.
  void (*copy)(const Value&);
  // Null for a row with nothing to do after the copy, which CopyAll tests before calling.
  void (*after)() = nullptr;
};

// kRowCount fixes the size: a surplus row does not compile, but a missing one would leave an entry
// with a null key and a null copy function, so the count must change together with the rows. The
// lambdas capture nothing, which lets them convert to function pointers.
const Row kRows[RemoteKeyTable::kRowCount] = {
    {"change_ad_network", [](const Value& v) { RemoteKeyTable::ApplyNetworkOrder(v.StringValue()); }},
    {"banner_ad_enabled", &Boolean<&RcPrefData::SetBannerAdEnabled>, &SyncBanner},
    {"interstitial_probablity", &Real<&GameData::SetBossWinRewardedAdProbablity>},
    {"reward_amount_reward_multiplier", &Integer<&RcPrefData::SetRewardAmountRewardMultiplier>},
    {"free_gift_stars_probability_key", &Integer<&RcPrefData::SetFreeGiftStarsProbablity>},
    {"free_gift_time", &Integer<&RcPrefData::SetFreeGiftTime>},
    {"reward_multiply_factor", &Real<&RcPrefData::SetRewardMultiplyFactor>},
    // The first daily reward data an install receives stays for good.
    {"daily_reward_data",
     [](const Value& v) {
       if (RcPrefData::DailyRewardData().empty()) RcPrefData::SetDailyRewardData(v.StringValue());
     }},
    {"daily_task_data", &Text<&RcPrefData::SetDailyTaskData>},
    {"special_upgrade_cost", &Text<&RcPrefData::SetSpecialUpgradeCosts>},
    {"boss_helicopter_health", &Integer<&RcPrefData::SetBossHelicopterHealth>},
    {"medal_reward_count", &Integer<&RcPrefData::SetMedalsRewardCount>},
    {"stunn_effect_is_enabled", &Boolean<&RcPrefData::SetEnableStunnEffect>},
    {"bomb_number_data", &Text<&RcPrefData::SetBombNumberJson>},
    // So is the first tutorial switch.
    {"tutorial_enabled",
     [](const Value& v) {
       // HasKey tells a stored false from a switch that was never stored, which reading the value
       // alone could not.
       if (!platform::Prefs::Current().HasKey("EnableTutorial")) RcPrefData::SetTutorialEnabled(v.BooleanValue());
     }},
    {"ads_probab", &Text<&RcPrefData::SetAdsProbabJson>},
    {"tiger_upgrade_diff_fac", &Real<&RcPrefData::SetDifficultyFactorOnTankUpgrade>},
    {"play_without_internet", &Boolean<&RcPrefData::SetPlayWithoutInternet>},
    {"notification_should_schedule", &Boolean<&RcPrefData::SetNotificationShouldSchedule>},
    {"notification_schedule_time", &Integer<&RcPrefData::SetNotificationScheduleTime>},
    {"blurr_bg_enabled_china", &Boolean<&RcPrefData::SetShowBlurrBg>},
    {"shop_data", &Text<&RcPrefData::SetShopDataPrefs>},
    {"banner_ad_show_level", &Integer<&RcPrefData::SetlevelForBanner>},
    // An empty text keeps the last play button text.
    {"play_btn_text",
     [](const Value& v) {
       if (!v.StringValue().empty()) RcPrefData::SetPlayBtnText(v.StringValue());
     }},
    {"auto_upgrade_fire_rate", &Text<&RcPrefData::SetAutoLevelUpgradeFireRate>},
    {"show_tank_special_upgrade_2", &Text<&RcPrefData::SetShowTankUpgrade>},
    {"show_waves", &Boolean<&RcPrefData::SetShowWaves>},
    {"show_new_revive", &Boolean<&RcPrefData::SetShowNewRevivePanel>},
    {"show_new_boss", &Boolean<&RcPrefData::SetShowNewBoss>},
    {"show_new_boss_win_popup", &Boolean<&RcPrefData::SetShowNewBossWinPopup>},
    {"start_from_zero_score", &Boolean<&RcPrefData::SetStartFromZeroScore>},
    {"app_open_ad_enabled", &Boolean<&RcPrefData::SetAppOpenAdEnabled>, &SyncAppOpen},
    {"pause_after_focus_out", &Boolean<&RcPrefData::SetPauseAfterFocusOut>},
    {"show_new_ftu_flow", &Boolean<&RcPrefData::SetShowNewFTUFlow>},
    {"coins_on_game_over", &Integer<&RcPrefData::SetCoinsOnGameOver>},
    {"privacy_policy", &Text<&RcPrefData::SetPrivacyPolicy>},
    {"bottom_btn_json", &Text<&RcPrefData::SetBottomBtnsVisibility>},
    {"retry_ad_Frequency", &Integer<&RcPrefData::SetretryAdsFrequency>},
    {"go_to_home_after_level_complete", &Boolean<&RcPrefData::SetGoToHomeAfterLevelComplete>},
    {"show_home_screen_ads", &Boolean<&RcPrefData::SetHomeScreenAds>},
    {"level_complete_ad_frequency", &Integer<&RcPrefData::SetlevelCompleteAdsFrequency>},
    {"show_onboarding_popup", &Boolean<&RcPrefData::SetShowOnboardingPopup>},
    {"medal_require_for_revive", &Integer<&RcPrefData::SetmedalsRequireForRevive>},
};

template <class F>
void Guarded(const char* key, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    if (!AdsManager::testMode) engine::CrashReporter::RecordException(std::string("FirebaseRemoteHelper ") + key, e);
  }
}

}  // namespace

// The step through uint32_t reduces the value modulo 2^32, and the signed cast then reads bit 31
// as the sign: 2147483648 comes out as -2147483648, while -1 stays -1.
int32_t RemoteKeyTable::LowBits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

float RemoteKeyTable::Narrow(double value) {
  // A cast of a double outside the float range is undefined, and infinity or NaN would
  // spread through every product the game computes from it.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    throw ConversionError(std::to_string(value) + " is not a finite 32-bit number");
  // A value in range may still be rounded: 0.1 becomes the nearest float. 1e39 never gets here, as
  // the largest float is about 3.4e38.
  return static_cast<float>(value);
}

void RemoteKeyTable::ApplyNetworkOrder(std::string_view text) {
  if (text.empty()) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;  // no live manager: nothing to reorder
  // i counts the entries written and start marks where the next name begins. With two names of
  // three letters, "abc,def", the first pass finds the comma at 3, takes "abc" for entry 0 and
  // moves start to 4; the second finds no comma, takes the rest for entry 1 and stops.
  size_t i = 0, start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view name = text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
    // Tested before the write below, so a long list cannot index past the end of adNetworkType.
    if (i >= ads->adNetworkType.size())
      throw ConversionError("the network order has more entries than the ads manager's " +
                            std::to_string(ads->adNetworkType.size()) + ": \"" + std::string(text.substr(0, 64)) + "\"");
    const std::optional<AdNetwork> network = AdNetworkFromName(name);
    if (!network) throw ConversionError("\"" + std::string(name.substr(0, 32)) + "\" is not an ad network");
    // Written straight into the live list, so a text with fewer names leaves the tail alone: two
    // names replace entries 0 and 1 only.
    ads->adNetworkType[i++] = *network;
    if (comma == std::string_view::npos) break;
    // After a comma at the very end, start equals the text's size; substr accepts that and yields
    // an empty name, which is looked up like the others.
    start = comma + 1;
  }
  engine::Log::Info("Ad Networks {0}", text);
}

std::string_view RemoteKeyTable::Key(int row) {
  return row >= 0 && row < kRowCount ? std::string_view(kRows[row].key) : std::string_view();
}

void RemoteKeyTable::CopyAll(const platform::RemoteConfig& config) {
  engine::Log::Info("FirebaseRemoteCall");
  for (const Row& row : kRows) {
    Guarded(row.key, [&] {
      const Value value = config.GetValue(row.key);
      if (value.present()) row.copy(value);
    });
    // This guard is separate from the first, so the step runs even when the copy threw or the key
    // was absent.
    if (row.after) Guarded(row.key, row.after);
  }
}

}  // namespace game
