// The gameplay scene's port from the rocks to the screens: what a rock's death and the
// spawner ask for reaches the HUD and the menu controller.
#include <gtest/gtest.h>

#include "support/SceneFixture.h"
#include "engine/GameObject.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuType.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorHud.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/WavePanelScript.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/SessionLinks.h"
#include "game/session/Utils.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// The scene installs its ports for the whole process; the other tests here run without.
struct PortsRestored {
  ~PortsRestored() {
    MeteorHud::Install(nullptr);
    SessionLinks::Install(nullptr);
  }
};

TEST(SceneMeteorHudTest, RocksReachTheHudAndTheMenuControllerThroughThePort) {
  PortsRestored restore;
  SceneWorld scene{5};
  scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
  scene.Step();
  GameManager* gm = GameManager::Instance;
  MenuController* mc = MenuController::Instance();
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  ASSERT_TRUE(gm && mc && spawner);
  GameMenu* hud = mc->GetMenuAs<GameMenu>(MenuType::Gameplay);
  ASSERT_NE(hud, nullptr);
  MeteorHud& port = MeteorHud::Get();

  // The first-start flag is the controller's own.
  EXPECT_TRUE(port.GameJustStarted());
  mc->GameJustStarted = false;
  EXPECT_FALSE(port.GameJustStarted());
  mc->GameJustStarted = true;
  port.ClearGameJustStarted();
  EXPECT_FALSE(mc->GameJustStarted);

  // Stars fly to the HUD's star icon, not to the stand-in corner.
  const engine::Vec2 icon = hud->GetStarLocation();
  EXPECT_EQ(port.GetStarLocation(), icon);

  // A kill on the last wave boundary of a two-wave level: the counter shows the new
  // balance and the wave panel opens at wave 2 of 2.
  RcPrefData::SetShowWaves(true);
  gm->_bossLevelActive = false;
  gm->_currentLevel = 1;
  gm->BombForLevel = 4;
  gm->BombDestroyed = 1;
  Meteor* rock = spawner->GetSelectedMeteor(BombName::Small);
  ASSERT_NE(rock, nullptr);
  rock->isResultOfFission = true;
  rock->health = 2;
  rock->SetHealth();
  scene.Step();
  const int before = GameData::Stars();
  rock->TakeDamage(2);
  EXPECT_GT(GameData::Stars(), before);
  ASSERT_NE(hud->_startCount.get(), nullptr);
  EXPECT_EQ(hud->_startCount->text, Utils::ConvertNumber(GameData::Stars()));
  WavePanelScript* panel = hud->_wavePanelScript.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->completedWaves, 1);
  EXPECT_EQ(panel->totalWaves, 2);
}

}  // namespace
}  // namespace game::test
