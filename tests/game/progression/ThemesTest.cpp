#include <gtest/gtest.h>

#include <string>

#include "ProgressionFixture.h"
#include "engine/CrashReporter.h"
#include "engine/Time.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/progression/BattleShopScript.h"
#include "game/progression/ShopData.h"
#include "game/progression/ShopPrefabScript.h"
#include "game/progression/StoreKeyCheck.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankKeys.h"
#include "game/progression/TankSkinData.h"
#include "game/progression/ThemeShopItem.h"
#include "game/session/GameData.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/RcPrefData.h"
#include "platform/resources/Resources.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace {

using engine::GameObject;
using game::GameData;
using game::ShopData;
using ui::UIFactory;

// "T1" at position 0 and "T" at position 10 both spell "T10".
std::string ClashWithinTheList() {
  std::string list = R"({"themeData": [{"id": 0, "name": "T1"})";
  for (int i = 1; i <= 10; ++i) list += R"(, {"id": )" + std::to_string(i) + R"(, "name": "T"})";
  return list + "]}";
}

ShopData Builtin() { return ShopData::FromJson(platform::Resources::LoadText("ShopData")); }

// The theme screen on its own, with the game's background manager (eleven
// themes) and the menu layer for the daily-task reports.
class ThemesTest : public progressiontest::ProgressionTest {
 protected:
  void Build() {
    world.RegisterTemplate("TestGrid", [](GameObject& root) {
      auto* grid = root.AddComponent<game::ShopPrefabScript>();
      grid->_contentParent =
          UIFactory::CreateElement(root, "Content")->gameObject().AddComponent<ui::GridLayoutGroup>();
    });
    world.RegisterTemplate("TestTheme", [](GameObject& root) {
      UIFactory::CreateElement(root, "Rect");
      auto* item = root.AddComponent<game::ThemeShopItem>();
      GameObject& price = UIFactory::CreateElement(root, "Price")->gameObject();
      item->_cost = UIFactory::CreateText(price, "Cost", "", {200, 60});
      item->_themeImage = UIFactory::CreateImage(root, "Preview", {}, {200, 100});
      item->_lockSelectedBg = UIFactory::CreateImage(root, "Badge", {}, {60, 60});
    });
    world.RegisterTemplate("TestBackground", [](GameObject&) {});
    world.Assemble([&] {
      GameObject* bg = world.CreateGameObject("Backgrounds");
      backgrounds = bg->AddComponent<game::LevelBackgroundManager>();
      for (int i = 0; i < 11; ++i) backgrounds->_levels.push_back({"TestBackground", {}});
      gm->_levelBackgroundManager = backgrounds;
      ui::Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
      GameObject& root = UIFactory::CreateElement(canvas->gameObject(), "Themes")->gameObject();
      root.SetActive(false);
      screen = root.AddComponent<game::BattleShopScript>();
      screen->_shopScrollPrefab = "TestGrid";
      screen->_themeShopItem = "TestTheme";
      screen->shopContent = &UIFactory::CreateElement(root, "Content")->gameObject();
      screen->StarsTxt = UIFactory::CreateText(root, "Stars", "", {200, 60});
      screen->backBtn = UIFactory::CreateButton(root, "Back", "BACK");
    });
    controller = game::MenuScreens::Build(world);
    Frame();
  }
  void Open() {
    screen->gameObject().SetActive(true);
    Frame();
  }
  game::ThemeShopItem* ItemAt(int position) const {
    for (game::ThemeShopItem* item : screen->Items())
      if (item->index == position) return item;
    return nullptr;
  }
  // The store without the keys every case changes on its own.
  std::string StoreText() const {
    std::string text;
    for (const char* key : {"STARS", "SELECTED_THEME", "TUTORIAL_4_KEY"})
      text += key + std::string("=") + std::to_string(GameData::GetInt(key)) + ";";
    for (const std::string& key : game::StoreKeyCheck::ThemeKeys(Builtin()))
      text += key + "=" + std::to_string(GameData::GetInt(key)) + ";";
    return text;
  }

  game::LevelBackgroundManager* backgrounds = nullptr;
  game::BattleShopScript* screen = nullptr;
  game::MenuController* controller = nullptr;
};

// A fresh store starts on the document's default theme, owned; buying another
// one takes its price, owns and selects it, and counts the daily task once.
// Pressing it again changes nothing in the store, though the theme's event is
// sent each time.
TEST_F(ThemesTest, BuyingSelectsAtOnceAndPressingAgainChangesNothing) {
  const ShopData shop = Builtin();
  const int d = shop.defaultThemeID;
  Build();
  world.Assemble([] {});
  backgrounds->Start();
  EXPECT_EQ(GameData::SelectedTheme(), d);
  EXPECT_EQ(GameData::GetInt(GameData::ThemeOwnedKey(shop.themeData[static_cast<size_t>(shop.IndexOfTheme(d))].name,
                                                     shop.IndexOfTheme(d))),
            1);
  const int p = 4;
  const game::ThemeData& theme = shop.themeData[p];
  ASSERT_GT(theme.coins, 0);
  GameData::SetStars(1000 + theme.coins);
  Open();
  EXPECT_EQ(screen->Items().front()->_themeData.id,
            d);  // the selected theme comes first
  ASSERT_NE(ItemAt(p), nullptr);
  EXPECT_TRUE(ItemAt(p)->_lockSelectedBg->gameObject().activeSelf());
  ItemAt(p)->OnClick();
  EXPECT_EQ(GameData::Stars(), 1000);
  EXPECT_EQ(GameData::GetInt(GameData::ThemeOwnedKey(theme.name, p)), 1);
  EXPECT_EQ(GameData::SelectedTheme(), theme.id);
  EXPECT_TRUE(GameData::UpgradeTutorialShownLevelComplete());
  EXPECT_EQ(tasks, std::vector<std::string>{"USE_X_BATTLEGROUNDS"});
  const std::string event = "theme_classic2 battleground_index=" + std::to_string(theme.id);
  EXPECT_EQ(Sent(event), 1);
  EXPECT_EQ(events->Count("UpdateStars 1000"), 1);
  const std::string before = StoreText();
  ItemAt(p)->OnClick();
  EXPECT_EQ(StoreText(), before);
  EXPECT_EQ(tasks.size(), 1u);
  EXPECT_EQ(Sent(event), 2);
}

// Short of stars the toast shows and nothing changes.
TEST_F(ThemesTest, APurchaseShortOfStarsOnlyShowsTheToast) {
  Build();
  const ShopData shop = Builtin();
  GameData::SetStars(shop.themeData[3].coins - 1);
  Open();
  const std::string before = StoreText();
  ItemAt(3)->OnClick();
  EXPECT_EQ(toasts, std::vector<std::string>{"not enough stars"});
  EXPECT_EQ(StoreText(), before);
  EXPECT_TRUE(tasks.empty());
}

// A cached document that does not parse, lacks its list or spells an owned key
// used elsewhere gives the built-in list. A parse failure is reported at every
// attempt, a clash once.
TEST_F(ThemesTest, ABadCachedDocumentGivesTheBuiltInList) {
  const std::string falcon = game::TankDataScriptable::Shared()->Tanks[1].name;
  struct Case {
    std::string remote;
    size_t reportsAfterTwoLoads;
  };
  const Case cases[] = {
      {"[", 2},
      {R"({"defaultThemeID": 0})", 2},
      {R"({"themeData": [{"id": 0, "name": "A"}, {"id": 1, "name": ")" + falcon + R"("}]})", 1},
      {R"({"themeData": [{"id": 0, "name": "tank_skin"}, {"id": 1, "name": "tank_skin"}]})", 1},
      {R"({"themeData": [{"id": 0, "name": "StarShop_"}]})", 1},
      {R"({"themeData": [{"id": 0, "name": "tank_skin1"}, {"id": 1, "name": "tank_skin1"}]})", 1},
      {ClashWithinTheList(), 1},
  };
  const size_t builtinSize = Builtin().themeData.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    engine::CrashReporter::ClearEntries();
    game::RcPrefData::SetShopDataPrefs(c.remote);
    EXPECT_EQ(ShopData::Load().themeData.size(), builtinSize);
    EXPECT_FALSE(ShopData::Load().fromRemote);
    EXPECT_EQ(engine::CrashReporter::Entries().size(), c.reportsAfterTwoLoads);
  }
  game::RcPrefData::SetShopDataPrefs(R"({"defaultThemeID": 1, "themeData": [{"id": 1, "name": "Ice", "coins": -50}]})");
  const ShopData remote = ShopData::Load();
  EXPECT_TRUE(remote.fromRemote);
  ASSERT_EQ(remote.themeData.size(), 1u);
  EXPECT_EQ(remote.themeData[0].coins,
            0);  // a negative price would pay the buyer
}

// The theme screen loads the document at each opening, so a broken cached copy
// is reported at each one (and once more at start).
TEST_F(ThemesTest, ABrokenCachedDocumentIsReportedAtStartAndAtEachOpening) {
  game::RcPrefData::SetShopDataPrefs("[");
  Build();
  engine::CrashReporter::ClearEntries();
  backgrounds->Start();
  Open();
  screen->gameObject().SetActive(false);
  Open();
  EXPECT_EQ(engine::CrashReporter::Entries().size(), 3u);
  EXPECT_EQ(screen->Items().size(), Builtin().themeData.size());
}

// An entry whose id names no background keeps its place but cannot be chosen; a
// bad stored selection draws the default theme; a preview that is not among the
// sprites shows a placeholder.
TEST_F(ThemesTest, ThemesWithoutABackgroundOrPreviewStayHarmless) {
  game::RcPrefData::SetShopDataPrefs(
      R"({"defaultThemeID": 2, "themeData": [{"id": 2, "name": "Home", "isFree": true, "spriteName": "nope"},
          {"id": 40, "name": "Lost", "isFree": true}]})");
  Build();
  GameData::SetSelectedTheme(99);
  backgrounds->Start();
  EXPECT_EQ(backgrounds->_defaultLevel, 2);
  Open();
  ASSERT_EQ(screen->Items().size(), 2u);
  EXPECT_TRUE(ItemAt(0)->_themeImage->sprite.valid());
  ItemAt(1)->OnClick();
  EXPECT_EQ(GameData::SelectedTheme(), 99);
  EXPECT_EQ(Sent("theme_"), 0);
}

// The back button waits 0.4 s after opening, and only its first press closes.
TEST_F(ThemesTest, BackWaitsAfterOpeningAndClosesOnce) {
  Build();
  controller->OpenMenu(game::MenuType::DailyTask);
  Open();
  EXPECT_FALSE(screen->backBtn->interactable);
  Run(0.45f);
  EXPECT_TRUE(screen->backBtn->interactable);
  controller->OpenMenu(game::MenuType::Setting);
  screen->BackBtnPressed();
  screen->BackBtnPressed();
  EXPECT_EQ(controller->GetCurrentMenu(), game::MenuType::DailyTask);
  EXPECT_FALSE(screen->backBtn->interactable);
}

// The keys the shipped tables and offers spell are all different.
TEST(StoreKeys, TheShippedTablesSpellEveryKeyOnce) {
  testing_support::FreshProcess fresh;
  platform::Resources::SetAssetsFolder(VELTRAX_ASSETS);
  std::vector<std::string> keys = game::StoreKeyCheck::TankAndOfferKeys(
      game::TankDataScriptable::FromJson(platform::Resources::LoadText("TankData")).Tanks,
      game::TankSkinData::ListFromJson(platform::Resources::LoadText("TankSkins")), game::StarOffers());
  const std::vector<std::string> themes = game::StoreKeyCheck::ThemeKeys(Builtin());
  keys.insert(keys.end(), themes.begin(), themes.end());
  EXPECT_GT(keys.size(), 30u);
  EXPECT_EQ(game::StoreKeyCheck::Repeated(keys), std::vector<std::string>{});
  // The check itself: tank 0 skin 11 and tank 1 skin 1 spell the same key.
  EXPECT_EQ(game::TankKeys::SkinOwned(11, 0), game::TankKeys::SkinOwned(1, 1));
  EXPECT_EQ(game::StoreKeyCheck::Repeated({"b", "a", "b", "c", "b", "a"}), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
