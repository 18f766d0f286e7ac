/*
 * Covers the star upgrades of six tank stats, from the price sequence to the screens that sell
 * them. A purchase goes through a row: with enough stars it pays, raises the stat, its level and
 * its price, and raises bus events; with too few it asks for a rewarded ad and waits as the
 * pending row. The fixture loads the gameplay scene, then gathers analytics lines, toasts and bus
 * events, while MakeRow builds a row around the game's own info popup. Tests set the balance
 * before making a row, because the row draws its price or ad icon as it is switched on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "../outcome/OutcomeFixture.h"
#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/progression/Costs.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeScript.h"
#include "game/progression/UpgradeScriptHome.h"
#include "game/progression/UpgradeStats.h"
#include "game/session/EventHandler.h"
#include "game/session/Utils.h"
#include "platform/store/Prefs.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game::test {
namespace {

using platform::AdOutcome;

// Counts the bus events a purchase raises.
class EventCounter : public engine::Behaviour {
 public:
  // The -1 in lastStars stands until a balance has been heard.
  int stars = 0, performed = 0, lastStars = -1;
  void OnEnable() override {
    EventHandler::UpdateStars.Subscribe(this, &EventCounter::OnStars);
    EventHandler::UpgradePerformed.Subscribe(this, &EventCounter::OnPerformed);
  }
  // Mirrors OnEnable, so the bus holds no handler of a counter that is disabled.
  void OnDisable() override {
    EventHandler::UpdateStars.Unsubscribe(this, &EventCounter::OnStars);
    EventHandler::UpgradePerformed.Unsubscribe(this, &EventCounter::OnPerformed);
  }
  void OnStars(int32_t s) {
    ++stars;
    lastStars = s;
  }
  void OnPerformed() { ++performed; }
};

class UpgradeTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    // Table rows set up again in one case: one sink at a time.
    if (sink) engine::Log::RemoveSink(sink);
    analytics.clear();
    toasts.clear();
    // Health is fixed at 2 before the scene loads, which is why one health upgrade is expected to
    // give 3 throughout these tests.
    GameData::SetHealth(2);
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      if (line.rfind("analytics: ", 0) == 0) analytics.push_back(line.substr(11));
    });
    Utils::SetToastSink([this](std::string_view m, float) { toasts.emplace_back(m); });
    LoadGameplay();
    Run(0.2f);
    // The counter is created after the scene has run for 0.2 s, and the analytics are cleared once
    // more below, so tests see just what they cause themselves.
    counter = scene->world.CreateGameObject("Counter")->AddComponent<EventCounter>();
    analytics.clear();
  }
  void TearDown() override {
    Utils::SetToastSink({});
    engine::Log::RemoveSink(sink);
    sink = 0;
    OutcomeTest::TearDown();
  }

  // A row with a price, a level text, its star and ad icons, on the home screen.
  template <class Row = UpgradeScript>
  Row* MakeRow(UpgradeType type, MenuType menu = MenuType::Main) {
    engine::GameObject* root = scene->world.CreateGameObject("Row");
    // Inactive until the type, texts, icons and popup are set. Switching the row on at the end
    // draws it, and tests read its texts straight away without running a frame.
    root->SetActive(false);
    Row* row = root->AddComponent<Row>();
    row->_upgradeType = type;
    row->_menuType = menu;
    row->_costText = ui::UIFactory::CreateText(*root, "Cost", "", {200, 80}, 40);
    row->_UpgradeLevelText = ui::UIFactory::CreateText(*root, "Level", "", {200, 80}, 40);
    row->_starIcon = scene->world.CreateGameObject("Star", root);
    row->_adIcon = scene->world.CreateGameObject("Ad", root);
    row->_upgradeInfo = Menus().GetMenuAs<UpgradeInfo>(MenuType::UpgradeInfo);
    // Home rows show the current and the next level in two extra texts, which the plain row type
    // does not have.
    if constexpr (std::is_same_v<Row, UpgradeScriptHome>) {
      row->_UpgradeLevelTextTmp = ui::UIFactory::CreateText(*root, "Now", "", {200, 80}, 40);
      row->_LevelToUpgradeText = ui::UIFactory::CreateText(*root, "Next", "", {200, 80}, 40);
    }
    root->SetActive(true);
    return row;
  }
  // Compares the whole line, so the coin count in an expected event has to match as well as its
  // name.
  int Lines(const std::string& what) {
    int n = 0;
    for (const auto& l : analytics) n += l == what;
    return n;
  }
  // INT_MIN stands for a key that was not written, which 0 could not do, since 0 is a real star
  // balance here.
  int Stored(const char* key) { return platform::Prefs::Current().GetInt(key, INT_MIN); }
  float StoredFloat(const char* key) { return platform::Prefs::Current().GetFloat(key, -1); }

  int sink = 0;
  std::vector<std::string> analytics, toasts;
  EventCounter* counter = nullptr;
};

// --- Prices ---

TEST(UpgradeCosts, PricesRiseBy15PercentInSinglePrecisionAndStopAtTheLimit) {
  // Each price is the previous whole price times 1.15 with the fraction dropped: 150 gives 172.5
  // and so 172, then 197.8 and so 197. The loss carries on into later prices, so 150 times a power
  // of 1.15 does not give the same list.
  const int expected[] = {150, 172, 197, 226, 259, 297, 341, 392, 450, 517,
                          594, 683, 785, 902, 1037, 1192, 1370, 1575, 1811, 2082};
  int price = Costs::kStartPrice;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(price, expected[i]) << i;
    price = Costs::NextPrice(price);
  }
  // Well past the 119th upgrade the price holds at the 32-bit limit, never wraps.
  int previous = Costs::kStartPrice;
  price = Costs::kStartPrice;
  for (int i = 0; i < 200; ++i) {
    price = Costs::NextPrice(price);
    // Equal prices are allowed because the price stands still at the limit; a wrapped value would
    // show up as a fall.
    ASSERT_GE(price, previous) << i;
    previous = price;
  }
  EXPECT_EQ(price, INT_MAX);
  EXPECT_EQ(Costs::NextPrice(2000000000), INT_MAX);
  // Just below the limit the product is kept: 1800000000 times 1.15 is 2070000000. Floats of this
  // size lie 128 apart, and 2070000000 is a multiple of 128, so single precision can hold it
  // exactly.
  EXPECT_EQ(Costs::NextPrice(1800000000), 2070000000);
}

TEST_F(UpgradeTest, EachAccessorOwnsItsKeyAndAnUnknownTypeHasNoPrice) {
  struct Case {
    UpgradeType type;
    int (*get)();
    void (*set)(int);
    const char* key;
  };
  const Case cases[] = {
      {UpgradeType::BULLET, &Costs::BulletSpeedCost, &Costs::SetBulletSpeedCost, "BULLET_UPGRADE"},
      {UpgradeType::HEALTH, &Costs::TankHealthCost, &Costs::SetTankHealthCost, "HEALTH_UPGRADE"},
      {UpgradeType::FREEZETIME, &Costs::FreezeTimeCost, &Costs::SetFreezeTimeCost, "FREEZETIME_UPGRADE"},
      {UpgradeType::BULLETTIME, &Costs::BulletTimeCost, &Costs::SetBulletTimeCost, "BULLETTIME_UPGRADE"},
      {UpgradeType::SHIELDTIME, &Costs::ShieldTimeCost, &Costs::SetShieldTimeCost, "SHIELDTIME_UPGRADE"},
      {UpgradeType::BULLETDAMAGE, &Costs::BulletDamageCost, &Costs::SetBulletDamageCost, "BULLETDAMAGE_UPGRADE"},
  };
  // Every type gets its own value, 1001 to 1006. Each getter must still say 150 before its own
  // setter runs, so a setter that wrote another type's key would be noticed.
  int value = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.get(), 150);
    c.set(++value);
    EXPECT_EQ(Stored(c.key), value);
    EXPECT_EQ(Costs::GetCost(c.type), value);
  }
  // The values -1 and 6 lie just outside the six types; -1 as a price means that there is none.
  EXPECT_EQ(Costs::GetCost(static_cast<UpgradeType>(-1)), -1);
  EXPECT_EQ(Costs::GetCost(static_cast<UpgradeType>(6)), -1);
}

// --- What an upgrade writes ---

TEST_F(UpgradeTest, EveryStatStartsAtLevelOneAndOneUpgradeWritesItsStep) {
  struct Case {
    UpgradeType type;
    const char* key;
    int after;  // the stored value after one upgrade (fire rate: checked as float)
    const char* event;
  };
  // The row's 500 stars less the first price of 150 leave the 350 in each event, so the event is
  // sent after the payment. Fire rate is missing here because it is stored as a float; the next
  // test covers it.
  const Case cases[] = {
      {UpgradeType::HEALTH, "HEALTH", 3, "health coin_count=350"},
      {UpgradeType::FREEZETIME, "FREEZETIME", 5, "freeze_upgrade coin_count=350"},
      {UpgradeType::BULLETTIME, "BULLETTIME", 9, "multi_upgrade coin_count=350"},
      {UpgradeType::SHIELDTIME, "SHIELDTIME", 8, "shield_upgrade coin_count=350"},
      {UpgradeType::BULLETDAMAGE, "BULLETSTRENGTH", 2, "damage coin_count=350"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    GameData::SetStars(500);
    analytics.clear();
    UpgradeScript* row = MakeRow(c.type);
    // The text reads "LEVEL 1" when the row is first drawn and "LEVEL.2" after a purchase; both
    // spellings are expected.
    EXPECT_EQ(row->_UpgradeLevelText->text, "LEVEL 1");
    EXPECT_EQ(UpgradeStats::Level(c.type), 1);
    row->CallApplyUpgrade();
    EXPECT_EQ(Stored(c.key), c.after);
    EXPECT_EQ(UpgradeStats::Level(c.type), 2);
    EXPECT_EQ(row->_UpgradeLevelText->text, "LEVEL.2");
    EXPECT_EQ(Lines(c.event), 1);
  }
}

TEST_F(UpgradeTest, BuyingFireRateFromAFreshStore) {
  // No balance is set here: the fixture starts with 500 stars, so paying 150 leaves 350.
  UpgradeScript* row = MakeRow(UpgradeType::BULLET);
  EXPECT_EQ(row->_costText->text, "150");
  ASSERT_EQ(platform::Prefs::Current().HasKey("TUTORIAL_4_KEY"), false);
  row->CallApplyUpgrade();
  EXPECT_EQ(Stored("STARS"), 350);
  EXPECT_FLOAT_EQ(StoredFloat("BULLET"), 2.0f);
  EXPECT_EQ(Stored("BULLET_UPGRADE"), 172);
  EXPECT_EQ(Stored("TUTORIAL_4_KEY"), 1);
  EXPECT_EQ(Lines("rate coin_count=350"), 1);
  EXPECT_EQ(row->_costText->text, "172");
  EXPECT_EQ(row->_UpgradeLevelText->text, "LEVEL.2");
  // One purchase raises one star event, carrying the balance after payment, and one upgrade event.
  EXPECT_EQ(counter->stars, 1);
  EXPECT_EQ(counter->lastStars, 350);
  EXPECT_EQ(counter->performed, 1);
}

TEST_F(UpgradeTest, ElevenDamageUpgradesAddOneUpToLevelTenThenTwo) {
  GameData::SetStars(100000);
  UpgradeScript* row = MakeRow(UpgradeType::BULLETDAMAGE);
  // Indexed by the number of upgrades made, so the level is the index plus one. Nine upgrades
  // reach level 10 with damage 10; the tenth and eleventh add 2 each, giving 12 and 14.
  const int damageAt[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
  EXPECT_EQ(GameData::BulletDamage(), damageAt[0]);
  for (int i = 1; i <= 11; ++i) {
    row->CallApplyUpgrade();
    EXPECT_EQ(GameData::BulletDamage(), damageAt[i]) << "after " << i;
  }
  EXPECT_EQ(Stored("BULLETSTRENGTHlevel"), 12);
  EXPECT_EQ(Stored("BULLETSTRENGTH"), 14);
  EXPECT_EQ(Stored("BULLETDAMAGE_UPGRADE"), 683);
  // The first eleven prices, 150 up to 594, add up to 3595, and 100000 less 3595 is 96405.
  EXPECT_EQ(Stored("STARS"), 96405);
  // From level 20 on each step adds 3.
  GameData::SetBulletDamageLevel(20);
  // Level and damage are stored under separate keys, so both are set to put the row at a chosen
  // point: 30 plus a step of 3 gives 33.
  GameData::SetBulletDamage(30);
  row->CallApplyUpgrade();
  EXPECT_EQ(GameData::BulletDamage(), 33);
}

TEST_F(UpgradeTest, TooFewStarsAsksForAnAdAndChangesNothingElse) {
  // One star below the first price, so the row swaps its star icon and price for the ad icon.
  GameData::SetStars(149);
  UpgradeScript* row = MakeRow(UpgradeType::SHIELDTIME);
  EXPECT_FALSE(row->_starIcon->activeSelf());
  EXPECT_FALSE(row->_costText->gameObject().activeSelf());
  EXPECT_TRUE(row->_adIcon->activeSelf());
  // The outcome is queued before the press so that it is there when the ad is shown.
  platform::ScriptedAdOutcomes::Push(AdOutcome::Failed);
  row->CallApplyUpgrade();
  EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::RewardedForUpgrade);
  // A request is remembered twice, as the type in the session and as the row that asked. A reward
  // needs both to agree, as a later test shows.
  EXPECT_EQ(Session()._upgradeByAdType, UpgradeType::SHIELDTIME);
  EXPECT_EQ(UpgradeScript::PendingAdRow(), row);
  // The tutorial flag and the upgrade event come with the press itself, not with the reward: both
  // are there even though this ad goes on to fail.
  EXPECT_EQ(Stored("TUTORIAL_4_KEY"), 1);
  EXPECT_EQ(counter->performed, 1);
  EXPECT_EQ(counter->stars, 0);
  FinishAd();
  EXPECT_EQ(Stored("STARS"), 149);
  EXPECT_EQ(Stored("SHIELDTIME"), INT_MIN);
  EXPECT_EQ(Stored("SHIELDTIME_UPGRADE"), INT_MIN);
  // Stars arriving switch the row back to the price.
  GameData::SetStars(150);
  // SetStars raises no event of its own, so the row learns of the new balance through this call.
  EventHandler::InvokeStars(150);
  EXPECT_TRUE(row->_starIcon->activeSelf());
  EXPECT_FALSE(row->_adIcon->activeSelf());
}

TEST_F(UpgradeTest, ATypeOutsideTheEnumerationBuysNothing) {
  // With 10 stars a valid type would ask for an ad. None may be showing afterwards, so the type
  // has to be checked before either way of paying.
  GameData::SetStars(10);
  UpgradeScript* row = MakeRow(UpgradeType::BULLET);
  row->ApplyUpgrade(static_cast<UpgradeType>(-1), false);
  row->ApplyUpgrade(static_cast<UpgradeType>(9), true);
  EXPECT_EQ(Stored("STARS"), 10);
  EXPECT_EQ(counter->performed, 0);
  EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::None);
  EXPECT_TRUE(analytics.empty());
}

// A health upgrade heals a living tank to the new maximum; a destroyed one (the shop
// opened from the revive screen) stays destroyed until it is revived.
TEST_F(UpgradeTest, HealthUpgradeRefillsALivingTankOnly) {
  for (bool alive : {true, false}) {
    SCOPED_TRACE(alive);
    SetUp();
    GameData::SetHealth(2);
    StartRun();
    if (alive) {
      // One below the maximum of 2. A full refill gives 3, while merely adding the new point would
      // give 2.
      Session()._cannonHealth = 1;
    } else {
      Die();
    }
    // Taken after the tank was hurt or destroyed; the destroyed tank must keep this value through
    // the purchase although its stored maximum rises to 3.
    const int before = Session()._cannonHealth;
    MakeRow(UpgradeType::HEALTH, MenuType::Gameplay)->CallApplyUpgrade();
    EXPECT_EQ(GameData::Health(), 3);
    EXPECT_EQ(Session()._PlayerIsLiving, alive);
    EXPECT_EQ(Session()._cannonHealth, alive ? 3 : before);
  }
}

// --- Ads ---

// The popup buys through its row while the popup is the current screen; the reward goes
// to that row alone, once, even with a second row of the same type on the screen. The
// networks report a skipped ad as complete; an ad that cannot load leaves the busy
// overlay up until it gives up after 10 s with "Please try again later!".
TEST_F(UpgradeTest, HealthBoughtThroughThePopupsAdIsGrantedOnceToTheAskingRow) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    bool loadFails;
    bool granted;
  };
  // The first two rows differ just in the reported outcome and both pay. In the last row the
  // scripted outcome plays no part, because the ad does not load at all.
  const Case cases[] = {{"completed", AdOutcome::Completed, false, true},
                        {"skipped", AdOutcome::Skipped, false, true},
                        {"failed", AdOutcome::Failed, false, false},
                        {"load fails", AdOutcome::Completed, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SimulatedAdNetwork::settings.outcome = c.loadFails ? SimulatedAdOutcome::LoadFail : SimulatedAdOutcome::Completed;
    GameData::SetStars(0);
    UpgradeScript* row = MakeRow(UpgradeType::HEALTH);
    // A second row of the same type. Were the reward given to both rows, health would reach 4 and
    // the price 197 instead of 3 and 172.
    MakeRow(UpgradeType::HEALTH);
    row->OpenUpgradeInfo();
    EXPECT_EQ(Lines("info info_type=HEALTH"), 1);
    ASSERT_EQ(Current(), MenuType::UpgradeInfo);
    auto& info = *Menus().GetMenuAs<UpgradeInfo>(MenuType::UpgradeInfo);
    EXPECT_EQ(info._upgradeType, UpgradeType::HEALTH);
    platform::ScriptedAdOutcomes::Push(c.outcome);
    info.MadeUpgrade();
    FinishAd();
    const auto tryLater = [&] { return std::count(toasts.begin(), toasts.end(), "Please try again later!"); };
    EXPECT_EQ(tryLater(), 0);
    // Fills up the wait to the overlay's 10 s. No toast may have come before this, and afterwards
    // just the failed load has one.
    Run(10.0f - Ads().testAdSeconds);
    EXPECT_EQ(tryLater(), c.loadFails ? 1 : 0);
    EXPECT_EQ(GameData::Health(), c.granted ? 3 : 2);
    EXPECT_EQ(Stored("HEALTH_UPGRADE"), c.granted ? 172 : INT_MIN);
    EXPECT_EQ(Stored("STARS"), 0);
    // A granted reward clears the pending row; after a failure the row that asked is still
    // remembered.
    EXPECT_EQ(UpgradeScript::PendingAdRow(), c.granted ? nullptr : row);
    EXPECT_EQ(Lines("health coin_count=0"), c.granted ? 1 : 0);
  }
}

// A network that reports a skipped ad as complete grants the level the same way.
TEST_F(UpgradeTest, AnAdReportedCompleteGrantsOneLevelWithoutStars) {
  GameData::SetStars(0);
  UpgradeScript* row = MakeRow(UpgradeType::HEALTH);
  row->CallApplyUpgrade();
  FinishAd();  // the stand-in completes; now a second report for the same request
  // The pending row has been cleared by the first report, so this one must add nothing: health
  // stays at 3, not 4, and the price at 172, not 197.
  Ads().OnAdShowComplete(AdNetwork::Unity, AdTypeEnum::RewardedForUpgrade, "skipped");
  EXPECT_EQ(Stored("HEALTH"), 3);
  EXPECT_EQ(Stored("HEALTH_UPGRADE"), 172);
  EXPECT_EQ(Stored("STARS"), 0);
}

TEST_F(UpgradeTest, AnAdRewardForAnotherTypeGrantsNothing) {
  GameData::SetStars(0);
  UpgradeScript* row = MakeRow(UpgradeType::FREEZETIME);
  row->CallApplyUpgrade();
  // Makes the session's type disagree with the row that asked. The completed ad then raises
  // neither stat, and health keeps the 2 from SetUp.
  Session()._upgradeByAdType = UpgradeType::HEALTH;
  FinishAd();
  EXPECT_EQ(Stored("FREEZETIME"), INT_MIN);
  EXPECT_EQ(Stored("HEALTH"), 2);
}

// --- Popup ---

TEST_F(UpgradeTest, PopupShowsTheRowsTypeAndItsBackButtonClosesOnlyThePopup) {
  struct Case {
    UpgradeType type;
    int index;
  };
  // The index picks the popup's entry for a type, such as its name in _names, so this order has to
  // match the order of those entries.
  const Case cases[] = {{UpgradeType::BULLET, 0},     {UpgradeType::BULLETDAMAGE, 1}, {UpgradeType::HEALTH, 2},
                        {UpgradeType::FREEZETIME, 3}, {UpgradeType::BULLETTIME, 4},  {UpgradeType::SHIELDTIME, 5}};
  auto& info = *Menus().GetMenuAs<UpgradeInfo>(MenuType::UpgradeInfo);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(UpgradeInfo::Index(c.type), c.index);
    MakeRow(c.type)->OpenUpgradeInfo();
    ASSERT_EQ(Current(), MenuType::UpgradeInfo);
    EXPECT_EQ(info._name->text, info._names[static_cast<size_t>(c.index)]);
    EXPECT_EQ(info._cost->text, "150");
    info.Back();
    // The second press comes while the popup is closing and must not close the main screen beneath
    // it.
    info.Back();
    Run(0.5f);
    EXPECT_EQ(Current(), MenuType::Main);
  }
}

// --- Home rows ---

TEST_F(UpgradeTest, HomeRowShowsBothLevelsAndHidesAPriceItCannotPay) {
  GameData::SetStars(300);
  auto* row = MakeRow<UpgradeScriptHome>(UpgradeType::FREEZETIME);
  EXPECT_EQ(row->_UpgradeLevelTextTmp->text, "Lv.1");
  EXPECT_EQ(row->_LevelToUpgradeText->text, "Lv.2");
  EXPECT_TRUE(row->_costText->gameObject().activeSelf());
  row->CallApplyUpgrade();  // 150 paid, 150 left, next price 172
  EXPECT_EQ(row->_UpgradeLevelTextTmp->text, "Lv.2");
  EXPECT_EQ(row->_LevelToUpgradeText->text, "Lv.3");
  EXPECT_FALSE(row->_costText->gameObject().activeSelf());
  EXPECT_TRUE(row->_adIcon->activeSelf());
  // The row stands enlarged right after the purchase, before any time has run.
  EXPECT_FLOAT_EQ(row->transform().localScale().x, 1.1f);
}

// --- Level complete ---

// The level-complete screen sells upgrades through its own buttons: the level text is
// hidden until a purchase flashes the new level in and fades it away; a price the stars
// do not reach offers the ad instead.
TEST_F(UpgradeTest, TheLevelCompleteButtonsBuyAndFlashTheNewLevel) {
  StartRun();
  // Enough for two first upgrades: 330 less 150 leaves 180, and 150 for damage leaves 30, too
  // little for any row checked at the end.
  GameData::SetStars(330);
  ClearLevel(1, 0);
  ASSERT_EQ(Current(), MenuType::LevelComplete);
  auto* fireRate = scene->world.Find("BULLETLevelCompleteUpgrade");
  ASSERT_NE(fireRate, nullptr);
  UpgradeScript* row = fireRate->GetComponent<UpgradeScript>();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->_UpgradeLevelText->gameObject().activeSelf());
  EXPECT_EQ(row->_costText->text, "150");
  ASSERT_EQ(Tap("BULLETLevelCompleteUpgradeButton"), ui::TapResult::Tapped);
  EXPECT_EQ(Stored("STARS"), 180);
  EXPECT_FLOAT_EQ(StoredFloat("BULLET"), 2.0f);
  EXPECT_EQ(row->_costText->text, "172");
  EXPECT_TRUE(row->_UpgradeLevelText->gameObject().activeSelf());
  EXPECT_EQ(row->_UpgradeLevelText->text, "LEVEL.2");
  // The 180 stars left still cover the next price of 172, so the row goes on showing its price.
  EXPECT_FALSE(row->_adIcon->activeSelf());
  Run(0.3f);
  EXPECT_GT(row->_UpgradeLevelText->color.a, 0.9f);
  Run(3.0f);  // the screen waits on real time while the game stands still
  EXPECT_FALSE(row->_UpgradeLevelText->gameObject().activeSelf());
  ASSERT_EQ(Tap("BULLETDAMAGELevelCompleteUpgradeButton"), ui::TapResult::Tapped);  // 150 of 180
  EXPECT_EQ(Stored("BULLETSTRENGTHlevel"), 2);
  // Neither of these rows was pressed last, so they must have switched to the ad icon on hearing
  // the balance from the damage row's purchase.
  for (const char* name : {"BULLETLevelCompleteUpgrade", "HEALTHLevelCompleteUpgrade"}) {
    UpgradeScript* other = scene->world.Find(name)->GetComponent<UpgradeScript>();
    EXPECT_TRUE(other->_adIcon->activeSelf()) << name << " with 30 stars";
    EXPECT_FALSE(other->_starIcon->activeSelf()) << name;
  }
}

// --- Automatic fire-rate upgrade ---

TEST_F(UpgradeTest, AutomaticFireRateUpgradeLeavesThePriceAndSendsNothing) {
  RcPrefData::SetAutoLevelUpgradeFireRate(R"({"upgradeAtLevel": 5, "bulletLevelsToUpgrade": 2})");
  StartRun();
  analytics.clear();
  ClearLevel(4, 0);
  // One bought level gives 2.0, as tested above; the two levels granted here give 2.5.
  EXPECT_FLOAT_EQ(GameData::BulletSpeed(), 2.5f);
  EXPECT_EQ(Stored("BULLET_UPGRADE"), INT_MIN);
  // The expected line is built from the current balance, because a bought upgrade would have
  // reported that count; the price key above stays unwritten too.
  EXPECT_EQ(Lines("rate coin_count=" + std::to_string(GameData::Stars())), 0);
}

}  // namespace
}  // namespace game::test
