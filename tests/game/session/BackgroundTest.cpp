/*
 * Checks how the default battleground is chosen, recorded and marked owned on a first launch, and
 * how the manager swaps its active background. The theme tests may store a shop document through
 * RcPrefData first, then call ApplyDefaultThemeOnFirstLaunch and read the outcome back from
 * GameData. The last test works on a live World, where the templates count how often each
 * background is built.
 */
#include <gtest/gtest.h>

#include "engine/CrashReporter.h"
#include "engine/World.h"
#include "game/session/GameData.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/RcPrefData.h"
#include "support/FreshGame.h"

namespace {

using game::GameData;
using game::LevelBackgroundManager;

class DefaultThemeTest : public testing_support::FreshGameTest {};

TEST_F(DefaultThemeTest, FirstLaunchSelectsAndOwnsTheBuiltInDefaultThenNeverAgain) {
  LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch();
  EXPECT_EQ(GameData::SelectedTheme(), 2);
  EXPECT_TRUE(GameData::IsThemeOwned("Jungle", 2));
  EXPECT_FALSE(GameData::HasKey("DEFAULT_THEME_RC"));  // only a remote document records it

  // A stored selection exists from here on, so the second call must leave 5 in place rather than
  // go back to 2.
  GameData::SetSelectedTheme(5);
  LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch();
  EXPECT_EQ(GameData::SelectedTheme(), 5);
}

TEST_F(DefaultThemeTest, RemoteDocumentWinsAndIsRecorded) {
  game::RcPrefData::SetShopDataPrefs(
      R"({"defaultThemeID":1,"themeData":[{"id":0,"name":"A"},{"id":1,"name":"B"}]})");
  LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch();
  EXPECT_EQ(GameData::SelectedTheme(), 1);
  EXPECT_TRUE(GameData::IsThemeOwned("B", 1));
  EXPECT_TRUE(GameData::HasKey("DEFAULT_THEME_RC"));
}

TEST_F(DefaultThemeTest, BrokenRemoteDocumentIsReportedAndTheBuiltInUsed) {
  // Emptied first, so that an entry found at the end was made during this test.
  engine::CrashReporter::ClearEntries();
  game::RcPrefData::SetShopDataPrefs("{not json");
  LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch();
  EXPECT_EQ(GameData::SelectedTheme(), 2);
  EXPECT_FALSE(engine::CrashReporter::Entries().empty());
}

// The default id must name an entry of the list: selecting a theme that nothing marks
// owned would leave the player on a locked battleground.
TEST_F(DefaultThemeTest, DefaultIdWithoutItsEntryChangesNothing) {
  // As an index 1 would point at B, but no entry has the id 1. The match is by id, so neither the
  // selection nor the ownership is written.
  game::RcPrefData::SetShopDataPrefs(R"({"defaultThemeID":1,"themeData":[{"id":0,"name":"A"},{"id":7,"name":"B"}]})");
  LevelBackgroundManager::ApplyDefaultThemeOnFirstLaunch();
  EXPECT_FALSE(GameData::HasKey("SELECTED_THEME"));
  EXPECT_FALSE(GameData::IsThemeOwned("B", 1));
}

TEST_F(DefaultThemeTest, ActiveBackgroundIsReplacedAndOutOfRangeIdsShowThemeZero) {
  engine::World world;
  int built0 = 0, built1 = 0;
  world.RegisterTemplate("bg0", [&](engine::GameObject&) { ++built0; });
  world.RegisterTemplate("bg1", [&](engine::GameObject&) { ++built1; });
  LevelBackgroundManager* m = nullptr;
  world.Assemble([&] {
    engine::GameObject* o = world.CreateGameObject("Backgrounds");
    // This child exists before any background, so finding the new one at index 0 proves that it
    // was moved to the front and not appended.
    world.CreateGameObject("front", o);
    m = o->AddComponent<LevelBackgroundManager>();
    m->_levels = {{"bg0", {}}, {"bg1", {}}};
  });
  m->SetActiveLevel(1);
  EXPECT_EQ(built1, 1);
  EXPECT_EQ(m->gameObject().GetChild(0), m->_currentActiveLevel.get());  // drawn behind the rest
  m->SetActiveLevel(42);
  EXPECT_EQ(built0, 1);
  // After the step front and bg0 make 2 children; a bg1 left behind would make 3.
  world.Step(0.02f);
  EXPECT_EQ(m->gameObject().childCount(), 2u);  // the old background is gone
}

}  // namespace
