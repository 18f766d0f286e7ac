/*
 * Exercises the special tank upgrade: how a price document becomes three prices, how the panel
 * spends medals on a level, and how the free offer at the end of a run hands one out. The panel
 * tests write prices and medals to the store, load the scene, build a panel by hand and press it
 * through UpgradeTank(). The offer tests play a run to a loss or a win and use the real menus.
 * Results are read from the stored level, the medals, the texts and marks, and from log and toast
 * lines gathered by sinks that the fixture adds and removes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../outcome/OutcomeFixture.h"
#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankSkinData.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/progression/UpgardeData.h"
#include "game/progression/UpgradeSpecialTank.h"
#include "game/session/SavedState.h"
#include "game/session/Utils.h"
#include "platform/store/Prefs.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game::test {
namespace {

class TankUpgradeTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    // Table rows set up again in one case: one sink at a time.
    if (sink) engine::Log::RemoveSink(sink);
    analytics.clear();
    toasts.clear();
    // The sink keeps lines that begin with "analytics: " and cuts off those 11 characters, so
    // tests compare the bare event text. The lambda holds this, which is why TearDown has to
    // remove the sink before the fixture goes away.
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      if (line.rfind("analytics: ", 0) == 0) analytics.push_back(line.substr(11));
    });
    Utils::SetToastSink([this](std::string_view m, float) { toasts.emplace_back(m); });
  }
  void TearDown() override {
    Utils::SetToastSink({});
    engine::Log::RemoveSink(sink);
    // Zero marks the sink as already removed; SetUp tests for it before removing one.
    sink = 0;
    OutcomeTest::TearDown();
  }
  // Store values that the scene should pick up have to be written before this call. A stored level
  // of 7, for example, shows up as UpgradeLevel 3 in the shared table once the scene is loaded.
  void LoadScene() {
    scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    Run(0.2f);
  }
  static const std::string& TankName(int i) { return TankDataScriptable::Shared()->Tanks[static_cast<size_t>(i)].name; }
  static std::string Key(int i) { return GameData::TankUpgradeKey(TankName(i), i); }
  // The default of -1 tells a key that was not written apart from a stored level 0.
  int StoredLevel(int i) { return platform::Prefs::Current().GetInt(Key(i), -1); }

  // The panel with its button, price, label and marks, set to tank `index`.
  UpgradeSpecialTank* MakePanel(int index) {
    engine::GameObject* root = scene->world.CreateGameObject("Panel");
    // The root stays inactive while the references are filled in, so that enabling the panel finds
    // its button, texts and marks in place.
    root->SetActive(false);
    auto* panel = root->AddComponent<UpgradeSpecialTank>();
    panel->_upgradeButton = ui::UIFactory::CreateButton(*root, "SpecialUpgradeButton", "");
    for (auto& d : panel->_buttonDecorations) d = scene->world.CreateGameObject("Decoration", root);
    // The price hangs under decoration 1, so the decorations must exist first, and hiding them
    // when the tank is maxed out hides the price too.
    panel->_buttonPrice = ui::UIFactory::CreateText(*panel->_buttonDecorations[1], "Price", "", {200, 80}, 40);
    panel->_buttonLabel = ui::UIFactory::CreateText(*root, "Label", "", {300, 80}, 40);
    for (auto& m : panel->_upgradeLevels) {
      m.empty = scene->world.CreateGameObject("Mark", root);
      m.tick = scene->world.CreateGameObject("Tick", m.empty.get());
    }
    auto* item = scene->world.CreateGameObject("Item", root)->AddComponent<TankItem>();
    // The skin and tank tables are read at the same index, which relies on both having a row for
    // this tank.
    item->SetTankItem((*TankSkinData::Shared())[static_cast<size_t>(index)],
                      TankDataScriptable::Shared()->Tanks[static_cast<size_t>(index)], index);
    root->SetActive(true);
    panel->SetUpgradeSpecialTank(item, render::Sprite{}, index);
    return panel;
  }
  int Ticks(const UpgradeSpecialTank& p) {
    int n = 0;
    for (const auto& m : p._upgradeLevels) n += m.tick->activeSelf();
    return n;
  }
  // Matches the start of a line. Callers end the name with a space or a parameter, so
  // "tiger_upgrade_1 " cannot also match a longer number.
  int Lines(const std::string& what) {
    int n = 0;
    for (const auto& l : analytics) n += l.rfind(what, 0) == 0;
    return n;
  }

  int sink = 0;
  std::vector<std::string> analytics, toasts;
};

// --- Prices ---

TEST(SpecialUpgradePrices, DocumentPricesWithTheirFallbacks) {
  testing_support::FreshGame fresh;
  struct Case {
    const char* doc;
    std::array<int32_t, 3> prices;
    size_t reports;
  };
  // An empty document means built-in prices and is no error. A negative price falls back alone and
  // is reported by itself: -50, 200, -1 gives 250, 200, 750 with two reports. Broken text, a list
  // or a price of the wrong type discards the whole document with a single report.
  const Case cases[] = {
      {"", {250, 500, 750}, 0},
      {R"({"_upgrade1Cost":100,"_upgrade2Cost":200,"_upgrade3Cost":300})", {100, 200, 300}, 0},
      {R"({"_upgrade1Cost":100})", {100, 0, 0}, 0},  // a missing field makes that level free
      {R"({"_upgrade1Cost":-50,"_upgrade2Cost":200,"_upgrade3Cost":-1})", {250, 200, 750}, 2},
      {"{", {250, 500, 750}, 1},
      {"[1,2,3]", {250, 500, 750}, 1},
      {R"({"_upgrade1Cost":"cheap"})", {250, 500, 750}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    engine::CrashReporter::ClearEntries();
    EXPECT_EQ(UpgardeData::Prices(c.doc), c.prices);
    EXPECT_EQ(engine::CrashReporter::Entries().size(), c.reports);
  }
}

// --- The panel ---

TEST_F(TankUpgradeTest, DocumentPricesBuyAllThreeLevelsThenTheButtonIsMaxedOut) {
  RcPrefData::SetSpecialUpgradeCosts(R"({"_upgrade1Cost":100,"_upgrade2Cost":200,"_upgrade3Cost":300})");
  GameData::SetMedals(600);
  LoadScene();
  UpgradeSpecialTank* panel = MakePanel(0);
  EXPECT_EQ(panel->_buttonPrice->text, "100");
  EXPECT_EQ(panel->_buttonLabel->text, "UPGRADE");
  // The three prices add up to exactly the 600 medals. The fourth press comes with 0 medals left
  // and still raises no toast, so the maximum level has to be checked before the balance.
  for (int press = 1; press <= 4; ++press) panel->UpgradeTank();
  EXPECT_EQ(StoredLevel(0), 3);
  EXPECT_EQ(GameData::Medals(), 0);
  EXPECT_EQ(TankDataScriptable::Shared()->Tanks[0].UpgradeLevel, 3);
  for (const char* e : {"tiger_upgrade_1 ", "tiger_upgrade_2 ", "tiger_upgrade_3 "}) EXPECT_EQ(Lines(e), 1) << e;
  EXPECT_EQ(Ticks(*panel), 3);
  EXPECT_EQ(panel->_buttonLabel->text, "MAXED OUT");
  EXPECT_FALSE(panel->_upgradeButton->interactable);
  for (const auto& d : panel->_buttonDecorations) EXPECT_FALSE(d->activeSelf());
  EXPECT_TRUE(toasts.empty());
}

TEST_F(TankUpgradeTest, TooFewMedalsToastsAndChangesNothing) {
  // The first level costs 250 and leaves 450, which is short of the 500 for the second. The
  // refused press must leave medals, level and ticks as they were.
  GameData::SetMedals(700);
  LoadScene();
  UpgradeSpecialTank* panel = MakePanel(0);
  EXPECT_EQ(panel->_buttonPrice->text, "250");
  panel->UpgradeTank();
  EXPECT_EQ(panel->_buttonPrice->text, "500");
  panel->UpgradeTank();
  EXPECT_EQ(GameData::Medals(), 450);
  EXPECT_EQ(StoredLevel(0), 1);
  EXPECT_EQ(toasts, std::vector<std::string>{"not enough medals"});
  EXPECT_EQ(Ticks(*panel), 1);
}

TEST_F(TankUpgradeTest, AnUnreadablePriceDocumentKeepsTheBuiltInPricesAndIsReportedOnce) {
  RcPrefData::SetSpecialUpgradeCosts("{");
  GameData::SetMedals(250);
  LoadScene();
  // Reports from loading the scene are dropped here, so the single report counted below covers
  // building the panel and pressing it together.
  engine::CrashReporter::ClearEntries();
  UpgradeSpecialTank* panel = MakePanel(0);
  panel->UpgradeTank();
  EXPECT_EQ(StoredLevel(0), 1);
  EXPECT_EQ(GameData::Medals(), 0);
  EXPECT_EQ(engine::CrashReporter::Entries().size(), 1u);
}

// The event is named after the equipped tank, whichever tank the panel upgrades.
TEST_F(TankUpgradeTest, AnalyticsNameTheEquippedTank) {
  struct Case {
    int equipped, upgraded;
    const char* event;  // null: none
  };
  // Tanks 0 and 1 have an event name of their own and tank 2 has none, so a purchase with tank 2
  // equipped sends no upgrade event.
  const Case cases[] = {{0, 1, "tiger_upgrade_1 current_level="},
                        {1, 0, "granade_launcher_upgrade_1 current_level="},
                        {2, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equipped);
    // Rows two and three both upgrade tank 0 and both expect level 1, so the store must start
    // afresh for each row.
    SetUp();
    GameData::SetTankIndex(c.equipped);
    GameData::SetMedals(1000);
    LoadScene();
    analytics.clear();
    MakePanel(c.upgraded)->UpgradeTank();
    EXPECT_EQ(StoredLevel(c.upgraded), 1);
    int upgradeEvents = 0;
    // Counting anything with "_upgrade_" catches an event sent under the wrong tank's name, which
    // the exact check below would miss in the row that expects none.
    for (const auto& l : analytics) upgradeEvents += l.find("_upgrade_") != std::string::npos;
    EXPECT_EQ(upgradeEvents, c.event ? 1 : 0);
    if (c.event) {
      EXPECT_EQ(Lines(c.event), 1);
    }
  }
}

TEST_F(TankUpgradeTest, AStoredLevelAboveThreeReadsAsMaxedOut) {
  platform::Prefs::Current().SetInt(Key(0), 7);
  GameData::SetMedals(1000);
  LoadScene();
  EXPECT_EQ(TankDataScriptable::Shared()->Tanks[0].UpgradeLevel, 3);
  UpgradeSpecialTank* panel = MakePanel(0);
  EXPECT_EQ(Ticks(*panel), 3);
  EXPECT_EQ(panel->_buttonLabel->text, "MAXED OUT");
  // A press at the maximum takes no medals, even though 1000 would cover the dearest built-in
  // price.
  panel->UpgradeTank();
  EXPECT_EQ(GameData::Medals(), 1000);
}

// --- The free offer ---

TEST_F(TankUpgradeTest, TheOfferAfterALossGivesTankZeroALevelThenTheReviveScreen) {
  RcPrefData::SetShowTankUpgrade(R"({"showAfterComplete":false,"showAfterLost":true,"levelToShow":3,"failureCount":3})");
  // The run is on level 4, past the levelToShow of 3, and two stored retries are enough for the
  // next loss to reach the offer.
  game::SavedState{4, 2, 0, 0}.Save();
  GameData::SetRetries(2);
  StartRun();
  Die();
  ASSERT_EQ(Current(), MenuType::UpgradeTank);
  // The difficulty is not reduced yet while the offer is open; the value 1 is expected after it
  // has closed.
  EXPECT_EQ(GameData::ReducedDiff(), 0);
  ASSERT_EQ(Tap("TankUpgradeButton"), ui::TapResult::Tapped);
  // A second press while the offer closes gives nothing more.
  Menus().GetMenuAs<TankUpgradeMenu>(MenuType::UpgradeTank)->UpgradeTank();
  Run(0.5f);
  EXPECT_EQ(StoredLevel(0), 1);
  EXPECT_EQ(GameData::ReducedDiff(), 1);
  EXPECT_EQ(Current(), MenuType::Revive);
  EXPECT_EQ(Lines("tiger_upgrade_1 current_level=4"), 1);
}

// The offer asks the store about tank 0, not the run-time copy of the equipped tank.
TEST_F(TankUpgradeTest, TankZerosStoredLevelDecidesTheOfferWhateverTankIsEquipped) {
  RcPrefData::SetShowTankUpgrade(R"({"showAfterComplete":false,"showAfterLost":true,"levelToShow":3,"failureCount":3})");
  game::SavedState{4, 2, 0, 0}.Save();
  GameData::SetRetries(2);
  GameData::SetTankIndex(1);
  // The settings would bring up the offer as in the test above, but tank 0 already has level 2 in
  // the store. The table copy is set to 0 below, so a check that read the copy would wrongly open
  // the offer.
  platform::Prefs::Current().SetInt(Key(0), 2);
  TankDataScriptable::Shared()->Tanks[0].UpgradeLevel = 0;  // stale from an earlier scene
  StartRun();
  Die();
  EXPECT_EQ(Current(), MenuType::Revive);
  EXPECT_EQ(StoredLevel(0), 2);
}

TEST_F(TankUpgradeTest, TheOfferAfterACompletedLevelGoesOnToTheLevelCompleteScreen) {
  // With failureCount 0 no earlier loss is needed, and the loss flag is off, so the offer can come
  // from the completed level alone.
  RcPrefData::SetShowTankUpgrade(R"({"showAfterComplete":true,"showAfterLost":false,"levelToShow":1,"failureCount":0})");
  StartRun();
  ClearLevel(2, 3);
  ASSERT_EQ(Current(), MenuType::UpgradeTank);
  ASSERT_EQ(Tap("TankUpgradeButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(StoredLevel(0), 1);
  EXPECT_EQ(Current(), MenuType::LevelComplete);
}

}  // namespace
}  // namespace game::test
