#include <gtest/gtest.h>

#include <string>

#include "../outcome/OutcomeFixture.h"
#include "engine/CrashReporter.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/TankPanel.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeSpecialTank.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// The shop and battleground screens as the gameplay scene builds them, pressed through
// the UI event system by their object names.
class ShopSceneTest : public OutcomeTest {
 protected:
  int ShopDocumentReports() {
    int n = 0;
    for (const auto& e : engine::CrashReporter::Entries()) n += e.context == "ShopDataPrefs";
    return n;
  }
  ui::Text* TextOf(const char* name) {
    engine::GameObject* o = scene->world.Find(name);
    return o ? o->GetComponent<ui::Text>() : nullptr;
  }
};

// Building the scene opens no screen, so a broken cached document is reported once at
// start (by the background) and once more at each opening of the theme screen.
TEST_F(ShopSceneTest, ABrokenCachedShopDocumentIsReportedOnceAtStartThenAtEachOpening) {
  RcPrefData::SetShopDataPrefs("[");
  engine::CrashReporter::ClearEntries();
  LoadGameplay();
  Run(0.5f);
  EXPECT_EQ(ShopDocumentReports(), 1);
  for (int opening = 1; opening <= 2; ++opening) {
    ASSERT_EQ(Tap("HomeBattlegroundsButton"), ui::TapResult::Tapped);
    Run(0.6f);
    ASSERT_EQ(Current(), MenuType::BattleGrounds);
    EXPECT_EQ(ShopDocumentReports(), 1 + opening);
    ASSERT_EQ(Tap("BattleBackButton"), ui::TapResult::Tapped);
    Run(0.5f);
    ASSERT_EQ(Current(), MenuType::Main);
  }
}

// The UPGRADE page's info buttons open the popup for their row, and the popup buys
// through that row.
TEST_F(ShopSceneTest, TheUpgradePagesInfoButtonOpensThePopupThatBuysThroughItsRow) {
  GameData::SetHealth(2);
  LoadGameplay();
  Run(0.2f);
  ASSERT_EQ(Tap("UpgradesButton"), ui::TapResult::Tapped);
  Run(0.8f);
  ASSERT_EQ(Current(), MenuType::Shop);
  ASSERT_EQ(Tap("HEALTHInfoButton"), ui::TapResult::Tapped);
  Run(0.5f);
  ASSERT_EQ(Current(), MenuType::UpgradeInfo);
  auto& info = *Menus().GetMenuAs<UpgradeInfo>(MenuType::UpgradeInfo);
  EXPECT_EQ(info._upgradeType, UpgradeType::HEALTH);
  EXPECT_EQ(info._name->text, "HEALTH");
  EXPECT_EQ(info._cost->text, "150");
  GameData::SetStars(200);
  ASSERT_EQ(Tap("UpgradeInfoBuyButton"), ui::TapResult::Tapped);
  Run(0.7f);  // the glow, then the popup reads the row's new price
  EXPECT_EQ(GameData::Stars(), 50);
  EXPECT_EQ(GameData::Health(), 3);
  EXPECT_EQ(info._cost->text, "172");
  ASSERT_EQ(Tap("UpgradeInfoBackButton"), ui::TapResult::Tapped);
  Run(0.5f);
  EXPECT_EQ(Current(), MenuType::Shop);
}

// The garage's UPGRADE button opens the special-upgrade panel filled for the centred
// tank: its name and picture, its texts, and the next level's price on the button.
TEST_F(ShopSceneTest, TheGaragesUpgradeButtonOpensTheSpecialPanelForTheCentredTank) {
  GameData::SetMedals(300);
  GameData::SetInt("Tiger0upgrade", 1);
  LoadGameplay();
  Run(0.2f);
  ASSERT_EQ(Tap("HomeTanksButton"), ui::TapResult::Tapped);
  Run(0.8f);
  ASSERT_EQ(Tap("UpgradeTankButton"), ui::TapResult::Tapped);
  Run(0.5f);
  TankPanel& garage = *Menus().GetMenuAs<ShopMenuScript>(MenuType::Shop)->tankPanel;
  EXPECT_TRUE(garage.upgradePanelOpen);
  auto* special = garage._upgradeSpecialTank->gameObject().GetComponent<UpgradeSpecialTank>();
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->_name->text, "Tiger");
  EXPECT_EQ(special->_upgrade_1->text, "Two side guns fire with every special shot");
  EXPECT_EQ(special->_buttonPrice->text, "500");
  EXPECT_TRUE(special->_upgradeLevels[0].tick->activeSelf());
  EXPECT_FALSE(special->_upgradeLevels[1].tick->activeSelf());
  ASSERT_EQ(Tap("SpecialUpgradeButton"), ui::TapResult::Tapped);
  EXPECT_EQ(GameData::Medals(), 300);  // 500 needed
  GameData::SetMedals(1300);
  ASSERT_EQ(Tap("SpecialUpgradeButton"), ui::TapResult::Tapped);
  ASSERT_EQ(Tap("SpecialUpgradeButton"), ui::TapResult::Tapped);
  EXPECT_EQ(GameData::GetInt("Tiger0upgrade"), 3);
  EXPECT_EQ(GameData::Medals(), 50);
  EXPECT_EQ(special->_buttonLabel->text, "MAXED OUT");
  EXPECT_FALSE(special->_upgradeButton->interactable);
  ASSERT_EQ(Tap("ShopBackButton"), ui::TapResult::Tapped);  // closes the panel first
  Run(0.5f);
  EXPECT_FALSE(garage.upgradePanelOpen);
  EXPECT_EQ(Current(), MenuType::Shop);
}

}  // namespace
}  // namespace game::test
