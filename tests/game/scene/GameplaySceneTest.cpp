// The gameplay scene as built: every template its objects name is registered, every
// tag the gameplay contacts test exists, the session's scene references are filled and
// the loading scene hands over to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/meteors/EffectsManager.h"
#include "game/meteors/BombParticalManager.h"
#include "game/session/Game.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/scene/BattlegroundThemes.h"
#include "game/scene/LoadingScene.h"
#include "game/scene/PlayAreaLayout.h"
#include "game/session/GameManager.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/PowerupType.h"
#include "game/progression/TankSkinData.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankTextAnimation.h"
#include "game/tank/TankTemplates.h"
#include "render/Camera.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

void CollectTags(const engine::GameObject& go, std::set<std::string>& out) {
  if (!go.tag().empty()) out.insert(go.tag());
  for (size_t i = 0; i < go.childCount(); ++i) CollectTags(*go.GetChild(i), out);
}

class GameplaySceneTest : public testing::Test {
 protected:
  void SetUp() override {
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    scene.Step();
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
  }

  SceneWorld scene{1};
  GameManager* gm = nullptr;
};

TEST_F(GameplaySceneTest, EveryTemplateTheSceneNamesIsRegistered) {
  std::vector<std::string> names{gm->meteorSpawnerPrefab};
  MeteorSpawner* spawner = gm->GetMeteorSpawner();
  ASSERT_NE(spawner, nullptr);
  for (const std::string& m : spawner->meteorPrefabs) names.push_back(m);
  names.push_back(spawner->_starPrefab);
  Missiles* gun = gm->_missiles.get();
  ASSERT_NE(gun, nullptr);
  names.insert(names.end(), {gun->missilePrefab, gun->guidedMissilePrefab, gun->recycleAreaPrefab});
  Cannon* tank = gm->_cannon.get();
  ASSERT_NE(tank, nullptr);
  names.insert(names.end(), {tank->_blast, tank->_secondaryCannon, tank->_rotatingBlade});
  ASSERT_NE(EffectsManager::Instance, nullptr);
  names.insert(names.end(), {EffectsManager::Instance->_blastPrefab, EffectsManager::Instance->_comboTextPrefab});
  ASSERT_NE(BombParticalManager::Instance, nullptr);
  names.push_back(BombParticalManager::Instance->_particalPrefab);
  for (int id = 0; id < BattlegroundThemes::kCount; ++id) names.push_back(BattlegroundThemes::TemplateName(id));
  names.insert(names.end(), {TankTemplates::kSidewaysMissile, TankTemplates::kSecondaryCannon, TankTemplates::kSawBlade});
  for (const std::string& name : names) EXPECT_TRUE(scene.world.HasTemplate(name)) << name;
}

// The scene's own objects carry the play area's tags, and the templates instanced in
// play carry theirs. "BossBomb" and "Powerup" arrive with the boss and the powerups.
TEST_F(GameplaySceneTest, EveryContactTagIsPresent) {
  std::set<std::string> tags;
  for (const auto& root : scene.world.roots()) CollectTags(*root, tags);
  for (const char* name : {"Meteor_Small", "Meteor_Medium", "Meteor_Large", "Meteor_ExtraLarge",
                           TankTemplates::kMissile, TankTemplates::kSidewaysMissile, TankTemplates::kGuidedMissile,
                           TankTemplates::kSawBlade, TankTemplates::kSecondaryCannon}) {
    engine::GameObject* go = scene.world.Instantiate(name);
    ASSERT_NE(go, nullptr) << name;
    CollectTags(*go, tags);
    scene.world.DestroyImmediate(go);
  }
  for (const char* tag : {"Bomb", "wall", "ground", "Boundary", "cannon", "SecCannon", "missile", "sideMissile",
                          "GuidedMissile", "SawBlade"})
    EXPECT_TRUE(tags.count(tag)) << tag;
}

TEST_F(GameplaySceneTest, SessionGetsItsSceneReferences) {
  EXPECT_NE(gm->_cannon.get(), nullptr);
  EXPECT_NE(gm->_missiles.get(), nullptr);
  EXPECT_NE(gm->_tankTextAnimation.get(), nullptr);
  EXPECT_NE(gm->_tankDataScriptable, nullptr);
  EXPECT_NE(gm->_tankSkins, nullptr);
  EXPECT_NE(gm->_powerupSpawner.get(), nullptr);
  for (const auto* p : {&gm->p1, &gm->p2, &gm->p3}) EXPECT_NE(p->get(), nullptr);
  ASSERT_NE(gm->meteorSpawnerParent.get(), nullptr);
  ASSERT_NE(gm->GetMeteorSpawner(), nullptr);
  EXPECT_EQ(gm->GetMeteorSpawner()->gameObject().parent(), gm->meteorSpawnerParent.get());
  EXPECT_EQ(gm->GetMeteorSpawner()->_cannon.get(), gm->_cannon.get());
  // The HUD is found through the menu controller, which registered its screens first.
  ASSERT_NE(MenuController::Instance(), nullptr);
  EXPECT_NE(gm->_gameMenu.get(), nullptr);
  EXPECT_TRUE(MenuController::Instance()->MissingMenus().empty());
  // The selected battleground is shown behind the play area.
  LevelBackgroundManager* bg = gm->_levelBackgroundManager.get();
  ASSERT_NE(bg, nullptr);
  EXPECT_NE(bg->_currentActiveLevel.get(), nullptr);
  EXPECT_EQ(bg->_levels.size(), static_cast<size_t>(BattlegroundThemes::kCount));
}

// The walls stand just outside the screen's edges of a portrait camera, and the
// ground trigger's top is the painted ground line.
TEST_F(GameplaySceneTest, PlayAreaFitsThePortraitView) {
  render::Camera* cam = render::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Rect view = cam->viewRect();
  EXPECT_LT(view.w, view.h);
  EXPECT_FLOAT_EQ(Game::screenWidth, view.x + view.w);
  engine::GameObject* left = scene.world.Find("LeftWall");
  engine::GameObject* right = scene.world.Find("RightWall");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_FLOAT_EQ(left->transform().position().x, -(Game::screenWidth + 0.2f));
  EXPECT_FLOAT_EQ(right->transform().position().x, Game::screenWidth + 0.2f);
  // The tank stands inside the view, above the ground line.
  const engine::Vec2 tank = gm->_cannon->transform().position();
  EXPECT_GT(tank.y, BattlegroundThemes::kGroundTop);
  EXPECT_GT(tank.y, view.y);
}

// The painted road stays right under the tank on the home screen and in play, also
// after a level-up sent the player home and the next run started from there.
TEST_F(GameplaySceneTest, TheRoadStaysUnderTheTankThroughALevelUpAndBackHome) {
  MenuController* mc = MenuController::Instance();
  ASSERT_NE(mc, nullptr);
  ASSERT_TRUE(RcPrefData::GoToHomeAfterLevelComplete());
  const engine::GameObject* backdrop = scene.world.Find("LevelBackgroundManager");
  ASSERT_NE(backdrop, nullptr);
  // How far the tank's centre stands above the road, as the play area lays them out.
  const float standing = play_area::kTankPosition.y - BattlegroundThemes::kGroundTop;
  auto expectRoadUnderTank = [&](const char* when) {
    SCOPED_TRACE(when);
    const float road = backdrop->transform().position().y + BattlegroundThemes::kGroundTop;
    EXPECT_NEAR(gm->_cannon->transform().position().y - road, standing, 0.01f);
  };
  auto play = [&] {
    auto* home = mc->GetMenuAs<MainMenu>(MenuType::Main);
    ASSERT_NE(home, nullptr);
    home->StartGame();
    scene.StepSeconds(1.5f);
    ASSERT_EQ(mc->GetCurrentMenu(), MenuType::Gameplay);
  };
  expectRoadUnderTank("home at start");
  play();
  expectRoadUnderTank("level 1");
  gm->LevelupReached();
  scene.StepSeconds(2.0f);  // 0.6 s of game time, at half speed without a finger
  auto* complete = mc->GetMenuAs<LevelCompleteAnim>(MenuType::LevelComplete);
  ASSERT_NE(complete, nullptr);
  ASSERT_EQ(mc->GetCurrentMenu(), MenuType::LevelComplete);
  complete->ContinueBtnOnPress();
  scene.StepSeconds(2.0f);
  ASSERT_EQ(mc->GetCurrentMenu(), MenuType::Main);
  expectRoadUnderTank("home after level 1");
  play();
  EXPECT_EQ(gm->_currentLevel, 2);
  expectRoadUnderTank("level 2");
}

// The session reaches the tank through the scene's links: a shield pickup shows the
// bubble and the floating text, the last hit point starts the destruction sequence.
TEST_F(GameplaySceneTest, SessionDrivesTheTankThroughTheSceneLinks) {
  Cannon* tank = gm->_cannon.get();
  ASSERT_NE(tank, nullptr);
  gm->_PlayerIsLiving = true;
  gm->ApplyPowerup(PowerupType::Shield);
  ASSERT_NE(tank->_cannonShield.get(), nullptr);
  EXPECT_TRUE(tank->_cannonShield->activeSelf());
  ASSERT_NE(gm->_tankTextAnimation.get(), nullptr);
  EXPECT_TRUE(gm->_tankTextAnimation->gameObject().activeSelf());
  gm->ResetPowerup();
  EXPECT_FALSE(tank->_cannonShield->activeSelf());

  gm->_cannonHealth = 1;
  gm->DecreaseCannonHealth();
  EXPECT_FALSE(gm->_PlayerIsLiving);
  EXPECT_FALSE(tank->_notDestroyed);
  gm->ResetCannonHealth();
  EXPECT_TRUE(tank->_notDestroyed);
}

// The ad networks get 1.3 s to start before the gameplay scene takes over.
TEST(LoadingSceneTest, HandsOverToTheGameplaySceneAfterTheAdStart) {
  SceneWorld scene{1};
  scene.world.LoadSceneImmediate(LoadingScene::kBuildIndex);
  EXPECT_EQ(GameManager::Instance, nullptr);
  scene.StepSeconds(1.2f);
  EXPECT_EQ(scene.world.activeSceneIndex(), LoadingScene::kBuildIndex);
  scene.StepSeconds(0.2f);
  EXPECT_EQ(scene.world.activeSceneIndex(), GameplayScene::kBuildIndex);
  EXPECT_NE(GameManager::Instance, nullptr);
}

}  // namespace
}  // namespace game::test
