/*
 * Registers the shared waits and keeps the tree they sit in alive across scene loads.
 */
#include "game/session/CouroutineManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void CouroutineManager::Start() {
  if (Instance && Instance != this) {
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  root->SetDontDestroyOnLoad(true);
}

void CouroutineManager::OnDestroy() {
  // A duplicate being destroyed must leave the registered one in place.
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
