#include "game/scene/GameplayScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/boss/BossTemplates.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/retention/NotificationManager.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/Toast.h"
#include "game/session/Game.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/meteors/ScreenSides.h"
#include "game/outcome/OutcomeScreens.h"
#include "game/progression/ProgressionScreens.h"
#include "game/progression/ShopScreens.h"
#include "game/retention/RetentionScreens.h"
#include "game/powerups/PowerupSpawner.h"
#include "game/powerups/PowerupTemplates.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankSkinData.h"
#include "game/retention/ShareManager.h"
#include "game/scene/BattlegroundThemes.h"
#include "game/scene/LoadingScene.h"
#include "game/scene/PlayAreaLayout.h"
#include "game/scene/SceneMeteorHud.h"
#include "game/scene/SceneSessionLinks.h"
#include "game/session/CouroutineManager.h"
#include "game/session/GameManager.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/SessionLinks.h"
#include "game/session/SetBgLocationOnGameStart.h"
#include "game/session/Tags.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankTemplates.h"
#include "game/tank/TankTextAnimation.h"
#include "physics/BoxCollider2D.h"
#include "render/Camera.h"
#include "render/Screen.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
namespace pa = play_area;

GameObject* Place(World& world, const char* name, GameObject* parent, Vec2 at) {
  GameObject* go = world.CreateGameObject(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// A static trigger zone the play area's contacts test by tag.
GameObject* Zone(World& world, const char* name, const char* tag, GameObject& parent, Vec2 at, Vec2 size) {
  GameObject* go = Place(world, name, &parent, at);
  go->SetTag(tag);
  go->AddComponent<physics::BoxCollider2D>(size)->SetTrigger(true);
  return go;
}

// The camera's half width for the current screen, before any camera has started
// (Game and ScreenSides read the camera itself once the scene runs).
float ViewHalfWidth() {
  return pa::kViewHalfHeight * static_cast<float>(render::Screen::width()) / static_cast<float>(render::Screen::height());
}

void BuildCamera(World& world) {
  GameObject* go = world.CreateGameObject("Main Camera");
  auto* cam = go->AddComponent<render::Camera>();
  cam->orthographicSize = pa::kViewHalfHeight;
  // Screen extents for flight paths and entry points, from the camera just made.
  world.CreateGameObject("Game")->AddComponent<Game>();
}

void BuildServices(World& world) {
  world.CreateGameObject("CouroutineManager")->AddComponent<CouroutineManager>();
  world.CreateGameObject("SoundController")->AddComponent<SoundController>();
  world.CreateGameObject("ShareManager")->AddComponent<ShareManager>();
  // App-wide services: the first copy survives scene reloads, later ones remove themselves.
  world.CreateGameObject("AdsManager")->AddComponent<AdsManager>()->withDoNotDestroy = true;
  world.CreateGameObject("FirebaseEventHandler")->AddComponent<FirebaseEventHandler>()->withDoNotDestroy = true;
  Toast::Build(world);
  world.CreateGameObject("NotificationManager")->AddComponent<NotificationManager>()->isTest = AdsManager::testMode;
}

void BuildBackground(World& world) {
  GameObject* go = Place(world, "LevelBackgroundManager", nullptr, {0, pa::kBackgroundPlayY});
  auto* manager = go->AddComponent<LevelBackgroundManager>();
  for (const BattlegroundTheme& t : BattlegroundThemes::All())
    manager->_levels.push_back({BattlegroundThemes::TemplateName(t.id), t.uiCol});
  auto* placement = go->AddComponent<SetBgLocationOnGameStart>();
  placement->_yOne = pa::kBackgroundHomeY;
  placement->_yTwo = pa::kBackgroundPlayY;
}

struct PlayArea {
  GameObject* root = nullptr;
  GameObject* spawnerParent = nullptr;
  GameObject* tank = nullptr;
};

// Walls ("wall") just outside the screen's sides, the ground ("ground") under the
// painted ground line, and a "Boundary" band well outside everything in play.
PlayArea BuildPlayArea(World& world) {
  PlayArea area;
  area.root = world.CreateGameObject("PlayArea");
  GameObject& root = *area.root;

  auto* sides = root.AddComponent<ScreenSides>();
  const float halfWidth = ViewHalfWidth();
  const float wallX = halfWidth + ScreenSides::kMargin;
  sides->_leftWall = Zone(world, "LeftWall", tags::kWall, root, {-wallX, 0}, pa::kWallSize);
  sides->_rightWall = Zone(world, "RightWall", tags::kWall, root, {wallX, 0}, pa::kWallSize);

  const float groundWidth = 2 * wallX + pa::kWallSize.x;
  Zone(world, "Ground", tags::kGround, root, {0, pa::kGroundTop - pa::kGroundThickness * 0.5f},
       {groundWidth, pa::kGroundThickness});

  const float bx = halfWidth + pa::kBoundaryMargin;
  const float by = pa::kViewHalfHeight + pa::kBoundaryMargin;
  const float t = pa::kBoundaryThickness;
  Zone(world, "BoundaryTop", tags::kBoundary, root, {0, by}, {2 * bx + t, t});
  Zone(world, "BoundaryBottom", tags::kBoundary, root, {0, -by}, {2 * bx + t, t});
  Zone(world, "BoundaryLeft", tags::kBoundary, root, {-bx, 0}, {t, 2 * by + t});
  Zone(world, "BoundaryRight", tags::kBoundary, root, {bx, 0}, {t, 2 * by + t});

  area.spawnerParent = Place(world, "MeteorSpawnerParent", &root, {0, pa::kSpawnerHeight});
  // The rocks' death effects and ground dust, one of each per scene.
  world.Instantiate("EffectsManager", &root);
  world.Instantiate("BombParticalManager", &root);
  area.tank = world.Instantiate(TankTemplates::kCannon, &root);
  if (area.tank) area.tank->transform().SetLocalPosition(pa::kTankPosition);
  return area;
}

// The session and its scene references.
void BuildSession(World& world, const PlayArea& area) {
  GameObject* go = world.CreateGameObject("GameManager");
  auto* gm = go->AddComponent<GameManager>();
  if (GameObject* tank = area.tank) {
    gm->_cannon = tank->GetComponent<Cannon>();
    gm->_missiles = tank->GetComponentInChildren<Missiles>(true);
    gm->_tankTextAnimation = tank->GetComponentInChildren<TankTextAnimation>(true);
  }
  gm->_tankDataScriptable = TankDataScriptable::Shared();
  gm->_tankSkins = TankSkinData::Shared();
  gm->meteorSpawnerParent = area.spawnerParent;

  // The powerup carrier waits hidden until the spawner sends it.
  if (GameObject* carrier = world.Instantiate(PowerupTemplates::kCarrier, area.root)) {
    gm->_powerupSpawner = carrier->GetComponent<PowerupSpawner>();
    carrier->SetActive(false);
  }

  gm->p1 = Place(world, "p1", area.root, pa::kAnchorP1);
  gm->p2 = Place(world, "p2", area.root, pa::kAnchorP2);
  gm->p3 = Place(world, "p3", area.root, pa::kAnchorP3);
}

SceneSessionLinks& Links() {
  static SceneSessionLinks links;
  return links;
}

SceneMeteorHud& RockHud() {
  static SceneMeteorHud hud;
  return hud;
}

}  // namespace

void GameplayScene::RegisterTemplates(World& world) {
  BattlegroundThemes::RegisterTemplates(world);
  RegisterMeteorTemplates(world);
  TankTemplates::RegisterTemplates(world);
  BossTemplates::RegisterTemplates(world);
  ShopScreens::RegisterTemplates(world);
  RetentionScreens::RegisterTemplates(world);
}

void GameplayScene::Register(World& world, Extension extension) {
  RegisterTemplates(world);
  OutcomeScreens::RegisterFactories();
  ProgressionScreens::RegisterFactories();
  ShopScreens::RegisterFactories();
  RetentionScreens::RegisterFactories();
  SessionLinks::Install(&Links());
  MeteorHud::Install(&RockHud());
  world.RegisterScene(LoadingScene::kBuildIndex, LoadingScene::Build);
  world.RegisterScene(kBuildIndex, [ext = std::move(extension)](World& w) { Build(w, ext); });
}

void GameplayScene::Build(World& world, const Extension& extension) {
  // Everything wakes once the whole tree is there: the session's creation looks up
  // the HUD, the background manager and the spawner's parent.
  world.Assemble([&] {
    BuildCamera(world);
    BuildServices(world);
    BuildBackground(world);
    // The menu controller registers its screens when it wakes, before the session
    // looks up the HUD.
    MenuScreens::Build(world);
    const PlayArea area = BuildPlayArea(world);
    BuildSession(world, area);
    if (extension) extension(world, *world.CreateGameObject("Automation"));
  });
}

}  // namespace game
