#include "app/CoreScene.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace app {

namespace {

class Orbiter : public engine::Behaviour {
 public:
  float radius = 2, speed = 1, phase = 0;
  void Update() override {
    phase += speed * engine::Time::deltaTime();
    transform().SetLocalPosition({radius * std::cos(phase), radius * std::sin(phase)});
  }
};

class Heartbeat : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::Time::frameCount() % 600 == 0)
      engine::Log::Info("core scene alive at frame {0}, t={1}", engine::Time::frameCount(), engine::Time::time());
  }
};

}  // namespace

void BuildCoreScene(engine::World& world) {
  engine::GameObject* root = world.CreateGameObject("CoreScene");
  root->AddComponent<Heartbeat>();
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* o = world.CreateGameObject("Orbiter" + std::to_string(i), root);
    auto* orb = o->AddComponent<Orbiter>();
    orb->radius = 1.0f + 0.5f * static_cast<float>(i);
    orb->speed = 0.5f + 0.25f * static_cast<float>(i);
  }
}

}  // namespace app
