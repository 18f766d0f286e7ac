#pragma once
// Reloads the active scene (leaving a run, declining a revive).
#include <functional>

namespace game {

class LevelLoader {
 public:
  // Reloads the active scene asynchronously; OnSceneLoaded (if given) runs once the
  // fresh scene is built.
  static void ReloadLevelAsync(std::function<void()> OnSceneLoaded = {});
};

}  // namespace game
