#include "game/scene/LoadingScene.h"

#include "engine/World.h"
#include "game/scene/LoadGameplayOnStart.h"
#include "game/scene/PlayAreaLayout.h"
#include "render/Camera.h"

namespace game {

void LoadingScene::Build(engine::World& world) {
  world.CreateGameObject("Main Camera")->AddComponent<render::Camera>()->orthographicSize = play_area::kViewHalfHeight;
  world.CreateGameObject("Loader")->AddComponent<LoadGameplayOnStart>();
}

}  // namespace game
