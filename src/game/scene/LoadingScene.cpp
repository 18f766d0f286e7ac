#include "game/scene/LoadingScene.h"

#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/remoteconfig/FirebaseRemoteHelper.h"
#include "game/scene/PlayAreaLayout.h"
#include "render/Camera.h"

namespace game {

void LoadingScene::Build(engine::World& world) {
  world.CreateGameObject("Main Camera")->AddComponent<render::Camera>()->orthographicSize = play_area::kViewHalfHeight;
  // The ads manager lives from here on, so the remote network order and switches reach it
  // before the gameplay scene (whose own copy then gives way).
  world.CreateGameObject("AdsManager")->AddComponent<AdsManager>()->withDoNotDestroy = true;
  engine::GameObject* remote = world.CreateGameObject("FirebaseRemoteHelper");
  auto* helper = remote->AddComponent<FirebaseRemoteHelper>();
  remote->SetActive(false);  // the loading screen activates it in its second step
  auto* loading = world.CreateGameObject("Loader")->AddComponent<LoadingMenu>();
  loading->_remoteHelper = helper;
}

}  // namespace game
