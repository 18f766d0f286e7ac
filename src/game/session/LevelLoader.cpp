/*
 * Asks the world to load its active scene again and skips the callback when it is empty.
 */
#include "game/session/LevelLoader.h"

#include "engine/World.h"

namespace game {

void LevelLoader::ReloadLevelAsync(std::function<void()> OnSceneLoaded) {
  engine::World& world = engine::World::Get();
  world.LoadSceneAsync(world.activeSceneIndex(), [cb = std::move(OnSceneLoaded)] {
    if (cb) cb();
  });
}

}  // namespace game
