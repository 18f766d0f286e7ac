#include <gtest/gtest.h>

#include <string>

#include "ProgressionFixture.h"
#include "engine/Time.h"
#include "game/progression/BuyTankSkinScript.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankKeys.h"
#include "game/progression/TankPanel.h"
#include "game/progression/TankSkinData.h"
#include "game/progression/TankSkinObject.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace {

using engine::GameObject;
using game::GameData;
using game::TankKeys;
using game::TankPanel;
using ui::UIFactory;

// The garage on its own: item and skin templates, the three buttons with their
// label and badge under their first child, the skin area and the purchase
// popup.
class GarageTest : public progressiontest::ProgressionTest {
 protected:
  const game::TankProperties& Tank(int i) const {
    return game::TankDataScriptable::Shared()->Tanks[static_cast<size_t>(i)];
  }
  int SkinCost(int tank, int skin) const {
    return (*game::TankSkinData::Shared())[static_cast<size_t>(tank)].Skins[static_cast<size_t>(skin)].Cost;
  }

  ui::Button* ButtonWithLabel(GameObject& parent, const std::string& name) {
    ui::Button* b = UIFactory::CreateButton(parent, name, "");
    GameObject& inner = UIFactory::CreateElement(b->gameObject(), "Inner")->gameObject();
    inner.SetSiblingIndex(0);
    UIFactory::CreateText(inner, "Label", "", {300, 80});
    UIFactory::CreateElement(inner, "Badge");
    return b;
  }
  std::string LabelOf(const engine::Ref<ui::Button>& b) const {
    return b->gameObject().GetChild(0)->GetChild(0)->GetComponent<ui::Text>()->text;
  }
  bool BadgeShown(const engine::Ref<ui::Button>& b) const {
    return b->gameObject().GetChild(0)->GetChild(1)->activeSelf();
  }

  void Build() {
    world.RegisterTemplate("TestTankItem", [](GameObject& root) {
      auto* item = root.AddComponent<game::TankItem>();
      item->_lock = &UIFactory::CreateElement(root, "Lock")->gameObject();
      item->_tankName = UIFactory::CreateText(root, "Name", "", {300, 80});
    });
    world.RegisterTemplate("TestSkin", [](GameObject& root) {
      auto* skin = root.AddComponent<game::TankSkinObject>();
      skin->_cost = UIFactory::CreateText(root, "Cost", "", {300, 80});
      skin->_lockIcon = &UIFactory::CreateElement(root, "Lock")->gameObject();
      skin->_star = &UIFactory::CreateElement(root, "Star")->gameObject();
    });
    world.Assemble([&] {
      ui::Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
      GameObject& root = UIFactory::CreateElement(canvas->gameObject(), "Garage")->gameObject();
      root.SetActive(false);
      garage = root.AddComponent<TankPanel>();
      garage->_tankItemPrefab = "TestTankItem";
      garage->_tankSkinPrefab = "TestSkin";
      garage->_specialTankParent = &UIFactory::CreateElement(root, "Items")->gameObject();
      GameObject& area = UIFactory::CreateElement(root, "SkinArea")->gameObject();
      garage->_tankSkinParent = &UIFactory::CreateElement(area, "Skins")->gameObject();
      garage->_buyBtn = UIFactory::CreateButton(root, "Unlock", "UNLOCK");
      garage->_equipBtn = ButtonWithLabel(root, "Equip");
      garage->_upgradeBtn = ButtonWithLabel(root, "Upgrade");
      garage->_unlockAtLevel = UIFactory::CreateText(root, "UnlockAt", "", {300, 80});
      garage->_Tankname = UIFactory::CreateText(root, "TankName", "", {300, 80});
      GameObject& popupRoot = UIFactory::CreateElement(root, "Popup")->gameObject();
      popup = popupRoot.AddComponent<game::BuyTankSkinScript>();
      popup->_cost = UIFactory::CreateText(popupRoot, "Cost", "", {300, 80});
      popup->_skinBtn = UIFactory::CreateButton(popupRoot, "Buy", "BUY");
      garage->_buyTankSkinPanel = popup;
      popupRoot.SetActive(false);
    });
  }
  void Open() {
    garage->gameObject().SetActive(true);
    Frame();
  }
  // The skin buttons of the list shown now.
  std::vector<game::TankSkinObject*> SkinButtons() const {
    std::vector<game::TankSkinObject*> out;
    for (const auto& child : garage->_tankSkinParent->children())
      if (child->activeSelf()) out.push_back(child->GetComponent<game::TankSkinObject>());
    return out;
  }

  TankPanel* garage = nullptr;
  game::BuyTankSkinScript* popup = nullptr;
};

// A tank unlocks for free from its unlock level on; below it only the toast
// appears. Equipping then stores the tank and the skin chosen for it.
TEST_F(GarageTest, UnlockWaitsForTheUnlockLevelAndEquipTakesTheTanksChosenSkin) {
  const int unlockAt = Tank(1).UnlockLevel;
  const std::string owned = TankKeys::Owned(Tank(1).name, 1);
  Build();
  GameData::SetInt(TankKeys::ChosenSkin(Tank(1).name, 1), 2);
  struct Case {
    int level;
    const char* unlockText;
    bool ownedAfter;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {unlockAt - 1, "UNLOCK AT LV.", false, {"available at level " + std::to_string(unlockAt)}},
      {unlockAt, "UNLOCK NOW", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    toasts.clear();
    gm->_currentLevel = c.level;
    Open();
    game::EventHandler::InvokeTankMoved(1);
    EXPECT_EQ(garage->_unlockAtLevel->text.rfind(c.unlockText, 0), 0u) << garage->_unlockAtLevel->text;
    garage->BuyPressed();
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(GameData::HasKey(owned), c.ownedAfter);
    EXPECT_EQ(GameData::GetInt(owned), c.ownedAfter ? 1 : 0);
    EXPECT_EQ(garage->_equipBtn->gameObject().activeSelf(), c.ownedAfter);
    garage->gameObject().SetActive(false);
  }
  EXPECT_EQ(Sent("special_tank_unlocked tank_name=" + Tank(1).name), 1);
  Open();
  game::EventHandler::InvokeTankMoved(1);
  garage->EquipPressed();
  garage->EquipPressed();  // already equipped: nothing more
  EXPECT_EQ(GameData::TankIndex(), 1);
  EXPECT_EQ(GameData::TankSkinIndex(), 2);
  EXPECT_EQ(events->Count("TankChanged"), 1);
  EXPECT_EQ(events->Count("TankChanged 2"), 1);
  EXPECT_EQ(LabelOf(garage->_equipBtn), "EQUIPPED");
  EXPECT_TRUE(BadgeShown(garage->_equipBtn));
}

// A skin costs its price once, within the press; short of stars only the toast
// shows.
TEST_F(GarageTest, SkinPurchaseTakesThePriceOnceOrChangesNothing) {
  const int cost = SkinCost(0, 1);
  ASSERT_GT(cost, 0);
  const std::string key = TankKeys::SkinOwned(1, 0);
  struct Case {
    int stars;
    bool bought;
    int starsAfter;
  };
  const Case cases[] = {{cost + 5, true, 5}, {cost, true, 0}, {cost - 1, false, cost - 1}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    GameData::SetInt(key, 0);
    GameData::SetStars(c.stars);
    toasts.clear();
    events->heard.clear();
    Open();
    ASSERT_EQ(SkinButtons().size(), 3u);
    game::TankSkinObject* skin = SkinButtons()[1];
    EXPECT_TRUE(skin->_lockIcon->activeSelf());
    EXPECT_EQ(skin->_cost->text, std::to_string(cost));
    skin->OnSkinPressed();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    popup->BuyPressed();
    popup->BuyPressed();  // a second press on the same popup buys nothing more
    EXPECT_EQ(GameData::GetInt(key), c.bought ? 1 : 0);
    EXPECT_EQ(GameData::Stars(), c.starsAfter);
    // Every press short of stars says so.
    EXPECT_EQ(toasts.size(), c.bought ? 0u : 2u);
    for (const std::string& t : toasts) EXPECT_EQ(t, "Not Enough Stars");
    EXPECT_EQ(events->Count("UpdateStars " + std::to_string(c.starsAfter)), c.bought ? 1 : 0);
    // Tank 0 is the equipped tank, so the bought skin goes on at once.
    EXPECT_EQ(GameData::TankSkinIndex(), c.bought ? 1 : 0);
    EXPECT_EQ(Sent("tank_skin_buy skin_index=1"), c.bought ? 1 : 0);
    analytics.clear();
    GameData::SetTankSkinIndex(0);
    GameData::SetInt(TankKeys::ChosenSkin(Tank(0).name, 0), 0);
    popup->gameObject().SetActive(false);
    garage->gameObject().SetActive(false);
  }
}

// The skin chosen for a tank that is not equipped is stored for that tank only;
// the tank in play keeps its skin.
TEST_F(GarageTest, ChoosingASkinTouchesTheEquippedSkinOnlyForTheEquippedTank) {
  GameData::SetInt(TankKeys::Owned(Tank(1).name, 1), 1);
  GameData::SetInt(TankKeys::SkinOwned(2, 1), 1);
  GameData::SetInt(TankKeys::SkinOwned(1, 0), 1);
  Build();
  Open();
  game::EventHandler::InvokeTankMoved(1);
  SkinButtons()[2]->OnSkinPressed();
  EXPECT_EQ(GameData::GetInt(TankKeys::ChosenSkin(Tank(1).name, 1)), 2);
  EXPECT_EQ(GameData::TankSkinIndex(), 0);
  EXPECT_EQ(events->Count("TankChanged"), 0);
  EXPECT_EQ(SkinButtons()[2]->_cost->text, "In Use");
  game::EventHandler::InvokeTankMoved(0);
  SkinButtons()[1]->OnSkinPressed();
  EXPECT_EQ(GameData::TankSkinIndex(), 1);
  EXPECT_EQ(events->heard, std::vector<std::string>{"TankChanged 1"});
}

// Stored indexes come from the store and may be anything: outside their lists
// they read as 0, and the garage then shows and acts on the tank the carousel
// centres.
TEST_F(GarageTest, StoredIndexesOutsideTheirListsReadAsZero) {
  struct Case {
    int tankIndex, chosenSkin;
    int shownTank, shownSkin;
  };
  const Case cases[] = {{9, 0, 0, 0}, {-1, 0, 0, 0}, {0, 7, 0, 0}, {0, -3, 0, 0}, {1, 2, 1, 2}};
  GameData::SetInt(TankKeys::Owned(Tank(1).name, 1), 1);
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tankIndex << "/" << c.chosenSkin);
    GameData::SetTankIndex(c.tankIndex);
    GameData::SetInt(TankKeys::ChosenSkin(Tank(0).name, 0), c.chosenSkin);
    GameData::SetInt(TankKeys::ChosenSkin(Tank(1).name, 1), c.chosenSkin);
    Open();
    EXPECT_EQ(garage->_currentIndex, c.shownTank);
    EXPECT_EQ(garage->CurrentItem()->SelectedSkinIndex(), c.shownSkin);
    EXPECT_EQ(gm->GetTankIndex(), c.shownTank);
    garage->gameObject().SetActive(false);
  }
}

// Built once: free tanks are owned at once, a tank not available is a
// coming-soon item that can be neither bought nor equipped.
TEST_F(GarageTest, FreeTanksAreOwnedAndPlaceholdersCannotBeBoughtOrEquipped) {
  Build();
  Open();
  EXPECT_EQ(GameData::GetInt(TankKeys::Owned(Tank(0).name, 0)), 1);
  ASSERT_EQ(garage->_items.size(), game::TankDataScriptable::Shared()->Tanks.size());
  const int last = static_cast<int>(garage->_items.size()) - 1;
  ASSERT_FALSE(Tank(last).Available);
  EXPECT_EQ(garage->_items.back()->GetTankName(), "COMING SOON");
  gm->_currentLevel = 10000;
  game::EventHandler::InvokeTankMoved(last);
  EXPECT_EQ(garage->_Tankname->text, "COMING\nSOON");
  EXPECT_EQ(LabelOf(garage->_upgradeBtn), "UNAVAILABLE");
  EXPECT_FALSE(garage->_upgradeBtn->interactable);
  garage->BuyPressed();
  garage->EquipPressed();
  EXPECT_FALSE(GameData::HasKey(TankKeys::Owned(Tank(last).name, last)));
  EXPECT_EQ(GameData::TankIndex(), 0);
  game::EventHandler::InvokeTankMoved(-1);  // ignored
  EXPECT_EQ(garage->_currentIndex, last);
}

// The back key on the TANKS page: a shop opened from the old revive screen
// leaves the dead run paused; from elsewhere a paused game resumes. A second
// press during the close does nothing.
TEST_F(GarageTest, BackKeepsARunPausedForANegativeOpeningIndexAndCountsOnce) {
  struct Case {
    int openingIndex;
    float timeScaleAfter;
    int resumes;
  };
  const Case cases[] = {{-2, 0, 0}, {0, 1, 1}, {1, 1, 1}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openingIndex);
    game::ShopMenuScript::OpeningIndex = c.openingIndex;
    events->heard.clear();
    Open();
    engine::Time::SetTimeScale(0);
    garage->BackBtnPressed();
    engine::Time::SetTimeScale(0);
    garage->BackBtnPressed();
    EXPECT_EQ(events->Count("PauseAction false"), c.resumes);
    garage->gameObject().SetActive(false);
    Open();
    engine::Time::SetTimeScale(0);
    garage->BackBtnPressed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScaleAfter);
    garage->gameObject().SetActive(false);
  }
  game::ShopMenuScript::OpeningIndex = 0;
}

}  // namespace
