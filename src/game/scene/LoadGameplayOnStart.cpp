/*
 * Switches the world to the gameplay scene once this behaviour starts.
 */
#include "game/scene/LoadGameplayOnStart.h"

#include "engine/World.h"
#include "game/scene/GameplayScene.h"

namespace game {

void LoadGameplayOnStart::Start() { world().LoadScene(GameplayScene::kBuildIndex); }

}  // namespace game
