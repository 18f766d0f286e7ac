#pragma once
// A headless world holding the gameplay scene: a fresh in-memory store, the physics,
// a 1080 x 1920 screen and a seeded random source, stepped one 60 Hz frame at a time
// with the input pumped around each step as the host does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/scene/GameplayScene.h"
#include "physics/PhysicsWorld2D.h"
#include "platform/input/Input.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Prefs.h"
#include "render/Screen.h"

namespace game::test {

class SceneWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneWorld(uint64_t seed, GameplayScene::Extension extension = {}) {
    platform::Prefs::Bind(store_.get());
    platform::Input::Reset();
    render::Screen::Set(1080, 1920);
    engine::Random::InitState(seed);
    GameplayScene::Register(world, std::move(extension));
  }
  ~SceneWorld() {
    platform::Input::Reset();
    platform::Prefs::Bind(nullptr);
  }

  void Step() {
    platform::Input::BeginFrame();
    world.Step(kFrame);
    platform::Input::EndFrame();
  }
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Step();
  }

  std::unique_ptr<platform::PrefStore> store_ = platform::PrefStore::InMemory();
  engine::World world;
  physics::PhysicsWorld2D physics{world};
};

}  // namespace game::test
