#pragma once
// A headless world holding the gameplay scene on a fresh process (support/FreshGame.h:
// an in-memory store, a 1080 x 1920 screen, the random source at the given seed) with
// the physics, stepped one 60 Hz frame at a time with the input pumped around each
// step as the host does.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/World.h"
#include "game/scene/GameplayScene.h"
#include "physics/PhysicsWorld2D.h"
#include "platform/input/Input.h"
#include "support/FreshGame.h"

namespace game::test {

// The fresh process is a base so that the world is built on it and torn down before it goes.
class SceneWorld : private testing_support::FreshGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneWorld(uint64_t seed, GameplayScene::Extension extension = {}) : FreshGame(seed) {
    GameplayScene::Register(world, std::move(extension));
  }

  void Step() {
    platform::Input::BeginFrame();
    world.Step(kFrame);
    platform::Input::EndFrame();
  }
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Step();
  }

  engine::World world;
  physics::PhysicsWorld2D physics{world};
};

}  // namespace game::test
