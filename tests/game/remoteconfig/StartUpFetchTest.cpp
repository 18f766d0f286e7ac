// The remote fetch as start-up runs it: the loading scene fetches from an in-process
// server, copies the rows and hands over to the gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/CrashReporter.h"
#include "engine/MainThreadDispatcher.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MenuController.h"
#include "game/outcome/ReviveMenuOld.h"
#include "game/remoteconfig/FirebaseRemoteHelper.h"
#include "game/remoteconfig/RemoteKeyTable.h"
#include "game/scene/GameplayScene.h"
#include "game/scene/LoadingScene.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/net/RemoteConfig.h"
#include "platform/store/Prefs.h"
#include "support/ConfigServer.h"
#include "support/SceneFixture.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"

namespace game::test {
namespace {

using testing_support::ConfigServer;
using platform::PrefValue;

// Every row: the remote key, a value for it, and the store key and value it must land as.
struct RowCase {
  const char* remote;
  const char* sent;
  const char* storeKey;  // empty: the ads manager's network order, not the store
  // Holds the kind as well as the value: switches are expected as the ints 1 or 0, fractions as
  // floats and text as std::string.
  PrefValue stored;
};
// The order matters, because the first test compares entry i with RemoteKeyTable::Key(i). Later
// tests also rely on single values here, such as the 300 for coins_on_game_over and the Unity,
// AdMob order.
const RowCase kEveryRow[] = {
    {"change_ad_network", "Unity,AdMob", "", 0},
    {"banner_ad_enabled", "true", "BannerAdEnabled", 1},
    {"interstitial_probablity", "0.25", "ACHIVEMENT_AD_PROBAB", 0.25f},
    {"reward_amount_reward_multiplier", "150", "RewardAmount", 150},
    {"free_gift_stars_probability_key", "70", "FreeGiftStarsProbablity", 70},
    {"free_gift_time", "240", "FreeGiftTime", 240},
    {"reward_multiply_factor", "2.5", "RewardMultiplier", 2.5f},
    {"daily_reward_data", "D", "DailyRewardData", std::string("D")},
    {"daily_task_data", "T", "DailyTaskData", std::string("T")},
    {"special_upgrade_cost", "S", "SpecialUpgradeCosts", std::string("S")},
    {"boss_helicopter_health", "30", "BossHelicopterHealth", 30},
    {"medal_reward_count", "60", "MedalsRewardCount", 60},
    {"stunn_effect_is_enabled", "false", "EnableStunnEffect", 0},
    {"bomb_number_data", "B", "BombNumberJson", std::string("B")},
    {"tutorial_enabled", "true", "EnableTutorial", 1},
    {"ads_probab", "A", "AdsProbabJson", std::string("A")},
    {"tiger_upgrade_diff_fac", "0.5", "DifficultyFactorOnTankUpgrade", 0.5f},
    {"play_without_internet", "false", "PlayWithoutInternet", 0},
    {"notification_should_schedule", "false", "NotificationShouldSchedule", 0},
    {"notification_schedule_time", "3600", "NotificationScheduleTime", 3600},
    {"blurr_bg_enabled_china", "true", "ShowBlurrUi", 1},
    {"shop_data", "SH", "ShopDataPrefs", std::string("SH")},
    {"banner_ad_show_level", "4", "levelForBanner", 4},
    {"play_btn_text", "FIGHT", "PlayBtnText", std::string("FIGHT")},
    {"auto_upgrade_fire_rate", "AU", "AutoLevelUpgradeFireRate", std::string("AU")},
    {"show_tank_special_upgrade_2", "TU", "ShowTankUpgrade", std::string("TU")},
    {"show_waves", "true", "ShowWaves", 1},
    {"show_new_revive", "true", "ShowNewRevivePanel", 1},
    {"show_new_boss", "true", "ShowNewBoss", 1},
    {"show_new_boss_win_popup", "true", "ShowNewBossWinPopup", 1},
    {"start_from_zero_score", "true", "StartFromZeroScore", 1},
    {"app_open_ad_enabled", "true", "AppOpenAdEnabled", 1},
    {"pause_after_focus_out", "true", "PauseAfterFocusOut", 1},
    {"show_new_ftu_flow", "true", "ShowNewFTUFlow", 1},
    {"coins_on_game_over", "300", "CoinsOnGameOver", 300},
    {"privacy_policy", "https://example.org/p", "PrivacyPolicy", std::string("https://example.org/p")},
    {"bottom_btn_json", "BB", "ShowBottomBtns", std::string("BB")},
    {"retry_ad_Frequency", "5", "retryAdsProbablity", 5},
    {"go_to_home_after_level_complete", "false", "GoToHomeAfterLevel", 0},
    {"show_home_screen_ads", "false", "HomeScreenAds", 0},
    {"level_complete_ad_frequency", "6", "levelCompleteAdsFrequency", 6},
    {"show_onboarding_popup", "false", "ShowOnboardingPopup", 0},
    {"medal_require_for_revive", "7", "medalsRequireForRevive", 7},
};
// A row added to or removed from the real table breaks the build until this list follows, and the
// equal sizes keep the loop over kRowCount inside kEveryRow.
static_assert(std::size(kEveryRow) == RemoteKeyTable::kRowCount);

// Builds the served JSON: one object under "entries" that maps each remote key to its value.
// Numbers and switches are sent as strings too, so the conversion to the stored kind is left to
// the code under test.
std::string Document(const std::vector<std::pair<std::string, std::string>>& entries) {
  platform::Json e = platform::Json::object();
  for (const auto& [k, v] : entries) e[k] = v;
  return platform::json::WriteCompact({{"entries", e}});
}

std::string EveryRowDocument() {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const RowCase& r : kEveryRow) entries.emplace_back(r.remote, r.sent);
  return Document(entries);
}

// Runs the real loading scene against a local server, with RemoteConfig::DefaultInstance() shared
// by all tests in the process. The scene member is built before the constructor body sets up that
// instance, and the destructor body puts the instance back before the scene is destroyed.
class StartUpFetchTest : public ::testing::Test {
 protected:
  StartUpFetchTest() {
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Config().Reset();
    Config().SetLimits({500, 1500, 1 << 20});
    Config().SetWaitForFetch(true);  // each answer lands in the frame after the request
  }
  // The config instance outlives the test, so without this a server address or the wait setting
  // would carry over into whichever test runs next.
  ~StartUpFetchTest() override {
    Config().Reset();
    Config().SetWaitForFetch(false);
    Config().SetServerUrl("");
  }
  static platform::RemoteConfig& Config() { return platform::RemoteConfig::DefaultInstance(); }

  // Loads the loading scene and steps until the gameplay scene is up; the frames it took.
  int StartUp(const std::string& url, bool fetch = true) {
    // The address has to be in place before the scene loads, since the scene starts the fetch by
    // itself. Loading it again also makes the loading scene active once more, so a second StartUp
    // in the same test goes through the whole sequence instead of leaving the loop at once.
    Config().SetServerUrl(url);
    scene.world.LoadSceneImmediate(LoadingScene::kBuildIndex);
    // The helper exists only once the scene is loaded, so its switch is turned off here, before
    // the first step.
    if (!fetch) scene.world.FindObjectOfType<FirebaseRemoteHelper>(true)->fetch = false;
    int frames = 0;
    // The limit of 1000 frames ends a start-up that never hands over, so that the test goes on to
    // its expectations instead of looping forever.
    while (scene.world.activeSceneIndex() != GameplayScene::kBuildIndex && frames < 1000) {
      scene.Step();
      ++frames;
    }
    return frames;
  }
  // Lists the store keys present, in table order and whatever their kind. The network order row
  // has an empty store key and is skipped, so a full copy yields kRowCount - 1 names.
  std::vector<std::string> RowKeysInStore() {
    std::vector<std::string> found;
    for (const RowCase& r : kEveryRow)
      if (*r.storeKey && platform::Prefs::Current().HasKey(r.storeKey)) found.emplace_back(r.storeKey);
    return found;
  }
  // Reports of the copy itself (the documents' users report their own parse faults).
  static size_t Crashes() {
    size_t n = 0;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix; the result adds 0 or 1 to the count.
    for (const auto& e : engine::CrashReporter::Entries()) n += e.context.rfind("FirebaseRemoteHelper", 0) == 0;
    return n;
  }

  SceneWorld scene{1};
};

TEST_F(StartUpFetchTest, EveryRowLandsUnderItsKeyWithItsKindInTableOrder) {
  // Pins the row order itself; the checks further down look rows up by store key and would not
  // notice two swapped rows.
  for (int i = 0; i < RemoteKeyTable::kRowCount; ++i) EXPECT_EQ(RemoteKeyTable::Key(i), kEveryRow[i].remote) << i;
  ConfigServer server(ConfigServer::Mode::Ok, EveryRowDocument());
  StartUp(server.url());
  EXPECT_EQ(server.requests(), 1);
  for (const RowCase& r : kEveryRow) {
    if (!*r.storeKey) continue;
    SCOPED_TRACE(r.remote);
    // The list is held in a local so that begin, end and the found iterator all belong to the same
    // container.
    const auto entries = platform::Prefs::Current().Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == r.storeKey; });
    ASSERT_NE(it, entries.end());
    // Compares the raw stored value rather than going through a typed getter, so the kind it was
    // written with is checked along with the number or text.
    EXPECT_EQ(it->value, r.stored);
  }
  AdsManager* ads = AdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  // The one row that does not go to the store is checked on the manager, followed by two switches
  // the manager takes over from stored rows.
  EXPECT_EQ(ads->adNetworkType, (std::vector<AdNetwork>{AdNetwork::Unity, AdNetwork::AdMob}));
  EXPECT_TRUE(ads->bannerAdEnabled);
  EXPECT_TRUE(ads->appOpenAdAdEnabled);
  EXPECT_EQ(Crashes(), 0u);
}

TEST_F(StartUpFetchTest, OfflineNoServerOrTheFetchSwitchOffWritesNoRowKey) {
  ConfigServer server(ConfigServer::Mode::Ok, EveryRowDocument());
  struct Case {
    const char* name;
    bool offline;
    bool named;
    bool fetch;
  };
  // Each case has a single reason to write nothing: no network, no server address, or the helper's
  // switch turned off.
  const Case cases[] = {{"offline", true, true, true}, {"no server named", false, false, true}, {"fetch off", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Device::SetOffline(c.offline);
    // The server's counter runs on over all the cases, so each one is judged by the difference.
    const int requestsBefore = server.requests();
    StartUp(c.named ? server.url() : "", c.fetch);
    EXPECT_EQ(scene.world.activeSceneIndex(), GameplayScene::kBuildIndex);
    // The store is carried from case to case, so a row written by an earlier case would show up
    // here as well.
    EXPECT_EQ(RowKeysInStore(), std::vector<std::string>{});
    // With the helper's switch off the server still gets one request: the switch keeps the rows
    // from being written, not the request from being sent.
    EXPECT_EQ(server.requests() - requestsBefore, c.offline || !c.named ? 0 : 1);
  }
  // The offline setting is static state of Device and has to be lifted for whatever runs
  // afterwards.
  platform::Device::SetOffline(false);
}

TEST_F(StartUpFetchTest, ConversionsAndTheOnceOnlyRowsOverTwoStarts) {
  // 4294967298 is 2^32 + 2, so the medal row is stored as 2. "maybe" is no boolean, so the banner
  // row is the one that fails in this document.
  ConfigServer server(ConfigServer::Mode::Ok,
                      Document({{"medal_require_for_revive", "4294967298"},
                                {"play_btn_text", ""},
                                {"daily_reward_data", "A"},
                                {"tutorial_enabled", "true"},
                                {"banner_ad_enabled", "maybe"}}));
  StartUp(server.url());
  EXPECT_EQ(RcPrefData::medalsRequireForRevive(), 2);
  EXPECT_EQ(RcPrefData::PlayBtnText(), "ATTACK");
  EXPECT_EQ(RcPrefData::DailyRewardData(), "A");
  EXPECT_EQ(platform::Prefs::Current().GetInt("EnableTutorial", -1), 1);
  EXPECT_FALSE(platform::Prefs::Current().HasKey("BannerAdEnabled"));
  EXPECT_FALSE(AdsManager::Instance()->bannerAdEnabled) << "the manager takes the stored switch also when the copy fails";
  // One bad row gives one report, and its context names the remote key, which is how a failure can
  // be traced back to its row.
  ASSERT_EQ(Crashes(), 1u);
  EXPECT_NE(engine::CrashReporter::Entries()[0].context.find("banner_ad_enabled"), std::string::npos);

  // The second start offers new values for two rows that are already stored, and a valid one for
  // the row that failed before. The first two keep what the first start wrote, "A" and 1, while
  // the banner row is written now.
  server.SetDocument(Document({{"daily_reward_data", "B"}, {"tutorial_enabled", "false"}, {"banner_ad_enabled", "true"}}));
  StartUp(server.url());
  EXPECT_EQ(server.requests(), 2);
  EXPECT_EQ(RcPrefData::DailyRewardData(), "A");
  EXPECT_EQ(platform::Prefs::Current().GetInt("EnableTutorial", -1), 1);
  EXPECT_EQ(platform::Prefs::Current().GetInt("BannerAdEnabled", -1), 1);
  EXPECT_TRUE(AdsManager::Instance()->bannerAdEnabled);
  // Reports add up over both starts, so a count still at 1 means that the second start added none.
  EXPECT_EQ(Crashes(), 1u);
}

TEST_F(StartUpFetchTest, KeysTheServerDoesNotDefineKeepTheStoredValues) {
  // Stored before start-up, as if left by an earlier session. The served document defines just
  // free_gift_time, so these three must come through unchanged, and their missing keys must not
  // count as failures.
  platform::Prefs::Current().SetInt("CoinsOnGameOver", 300);
  platform::Prefs::Current().SetString("PlayBtnText", "GO");
  platform::Prefs::Current().SetFloat("RewardMultiplier", 3.0f);
  ConfigServer server(ConfigServer::Mode::Ok, Document({{"free_gift_time", "90"}}));
  StartUp(server.url());
  EXPECT_EQ(RcPrefData::FreeGiftTime(), 90);
  EXPECT_EQ(RcPrefData::CoinsOnGameOver(), 300);
  EXPECT_EQ(RcPrefData::PlayBtnText(), "GO");
  EXPECT_EQ(RcPrefData::RewardMultiplyFactor(), 3.0f);
  EXPECT_EQ(Crashes(), 0u);
}

TEST_F(StartUpFetchTest, ValuesThatDoNotConvertKeepTheirRowAndAreReportedOutsideTestMode) {
  // Six of the seven rows cannot be converted, each for its own reason; 12.5, for instance, is a
  // number but not a whole one. The valid boss row comes last so that it shows the copy going on
  // past the failures.
  const std::string doc = Document({{"reward_multiply_factor", "nan"},
                                    {"tiger_upgrade_diff_fac", "1e39"},  // beyond a 32-bit float
                                    {"interstitial_probablity", "inf"},
                                    {"free_gift_time", "12.5"},
                                    {"show_waves", "maybe"},
                                    {"change_ad_network", "Foo,Bar"},
                                    {"boss_helicopter_health", "40"}});
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    AdsManager::testMode = testMode;
    // Without clearing, the six reports of the first pass would still be counted in the test mode
    // pass, which expects none.
    engine::CrashReporter::ClearEntries();
    ConfigServer server(ConfigServer::Mode::Ok, doc);
    StartUp(server.url());
    // Nothing was stored for these rows beforehand, so the getters return their defaults: 2.0,
    // 0.4, 180 and false.
    EXPECT_EQ(RcPrefData::RewardMultiplyFactor(), 2.0f);
    EXPECT_EQ(RcPrefData::DifficultyFactorOnTankUpgrade(), 0.4f);
    EXPECT_FALSE(platform::Prefs::Current().HasKey("ACHIVEMENT_AD_PROBAB"));
    EXPECT_EQ(RcPrefData::FreeGiftTime(), 180);
    EXPECT_FALSE(RcPrefData::ShowWaves());
    // Foo is already unknown as the first name, so the call throws before any slot is replaced and
    // the starting order stays.
    EXPECT_EQ(AdsManager::Instance()->adNetworkType, (std::vector<AdNetwork>{AdNetwork::AdMob, AdNetwork::Unity}));
    EXPECT_EQ(RcPrefData::BossHelicopterHealth(), 40) << "the rows after a bad one still run";
    // Test mode silences the reports only; the values expected above are the same in both passes.
    EXPECT_EQ(Crashes(), testMode ? 0u : 6u);
  }
}

TEST_F(StartUpFetchTest, FailedFetchesGoOnWithTheStoredValues) {
  platform::Prefs::Current().SetInt("CoinsOnGameOver", 300);
  // Each mode gets its own server and a fresh start-up, while the store is shared by all of them,
  // so a row written in one mode would also fail the modes after it.
  for (ConfigServer::Mode mode : {ConfigServer::Mode::NotFound, ConfigServer::Mode::Garbage, ConfigServer::Mode::Cut,
                                  ConfigServer::Mode::Hang}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ConfigServer server(mode, EveryRowDocument());
    StartUp(server.url());
    EXPECT_EQ(scene.world.activeSceneIndex(), GameplayScene::kBuildIndex);
    // The server holds a value for every row, so finding just the key set above shows that nothing
    // of a failed answer was copied, not even in part.
    EXPECT_EQ(RowKeysInStore(), std::vector<std::string>{"CoinsOnGameOver"});
    EXPECT_EQ(LoadingMenu::Value, 5);
  }
}

TEST_F(StartUpFetchTest, AHungServerNeverHoldsTheGameAndItsLateAnswerSkipsTheGoneScene) {
  Config().SetWaitForFetch(false);  // the real thing: the frames go on while the server hangs
  // The second limit goes up from the fixture's 1500 to 20000, so that the request is still open
  // when the loading scene gives up and the server answers late.
  Config().SetLimits({500, 20000, 1 << 20});
  ConfigServer server(ConfigServer::Mode::Hang, EveryRowDocument());
  const int frames = StartUp(server.url());
  // Start-up is bounded by kStartUpCap at 60 steps per second, plus two frames of slack, however
  // long the server stays silent.
  EXPECT_LE(frames, static_cast<int>(LoadingMenu::kStartUpCap * 60) + 2);
  EXPECT_EQ(scene.world.activeSceneIndex(), GameplayScene::kBuildIndex);
  EXPECT_EQ(scene.world.FindObjectOfType<FirebaseRemoteHelper>(true), nullptr) << "the loading scene is gone";
  // Checked before the release, so that the values found later can only have come from the late
  // answer.
  EXPECT_EQ(RowKeysInStore(), std::vector<std::string>{});

  // The server answers after all: the store still takes the values, and the ads manager,
  // which outlives the loading scene, its switches.
  server.Release();
  // Waits in real time, at most 2000 times 5 ms or about ten seconds, for the answer to be queued
  // for the main thread. No frame is stepped meanwhile, and if the answer never comes the
  // expectations below fail instead of the test hanging.
  for (int i = 0; i < 2000 && engine::MainThreadDispatcher::Pending() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The queued answer is taken up on the main thread, so it needs frames to run before the store
  // is read.
  scene.Step();
  scene.Step();
  EXPECT_EQ(RcPrefData::CoinsOnGameOver(), 300);
  // All rows but the network order, which goes to the ads manager and is checked below.
  EXPECT_EQ(RowKeysInStore().size(), static_cast<size_t>(RemoteKeyTable::kRowCount - 1));
  AdsManager* ads = AdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->appOpenAdAdEnabled);
  EXPECT_EQ(ads->adNetworkType, (std::vector<AdNetwork>{AdNetwork::Unity, AdNetwork::AdMob}));

  // A rewarded ad asked for afterwards plays as usual.
  bool started = false;
  // The callback writes to a local by reference, so the frames that may call it have to run before
  // the test returns.
  ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForStars, [&](bool ok) { started = ok; });
  scene.StepSeconds(3);
  EXPECT_TRUE(started);
}

// A fetched value is what the player sees: the medals a revive costs, on the revive
// screen of the run started after the fetch.
TEST_F(StartUpFetchTest, AFetchedValueIsWhatTheReviveScreenAsksFor) {
  ConfigServer server(ConfigServer::Mode::Ok, Document({{"medal_require_for_revive", "7"}}));
  // Set before start-up so that the run begins with it; the run has to last until the test itself
  // ends it below.
  GameData::SetHealth(100000);
  StartUp(server.url());
  scene.StepSeconds(0.5f);
  // An assertion rather than an expectation: without this tap no run starts, and the session used
  // below depends on one.
  ASSERT_EQ(ui::EventSystem::Current()->Tap("PlayButton"), ui::TapResult::Tapped);
  scene.StepSeconds(1.0f);
  GameManager& session = *GameManager::Instance;
  // The player is marked as dead before the menu is opened, which puts the session in the state a
  // revive is offered from without playing a fight.
  session._PlayerIsLiving = false;
  session.OpenReviveMenu();
  scene.StepSeconds(0.5f);
  MenuController& menus = *MenuController::Instance();
  ASSERT_EQ(menus.GetCurrentMenu(), MenuType::Revive);
  // The current menu reports itself as Revive, yet the price text belongs to the menu registered
  // as OldRevive, so it is fetched under that type.
  const ui::Text* price = menus.GetMenuAs<ReviveMenuOld>(MenuType::OldRevive)->_medalsRequireText.get();
  ASSERT_NE(price, nullptr);
  // The screen shows the price as a deduction, so the fetched 7 appears with a minus sign.
  EXPECT_EQ(price->text, "-7");
}

}  // namespace
}  // namespace game::test
