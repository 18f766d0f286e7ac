#pragma once
// A headless world with physics, stepped one fixed step per frame, and a behaviour
// that records every trigger callback as "<self> enter|stay|exit <other's tag>".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"

namespace physics::test {

using engine::GameObject;
using engine::Vec2;

inline constexpr float kDt = 0.02f;  // one fixed step per frame

class ContactRecorder final : public engine::Behaviour {
 public:
  using Hook = std::function<void(GameObject& self, GameObject& other)>;
  explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
  Hook onEnter;

  void OnTriggerEnter2D(GameObject& other) override {
    Note("enter", other);
    // A copy: the hook may destroy this behaviour, and the hook with it.
    if (Hook hook = onEnter) hook(gameObject(), other);
  }
  void OnTriggerStay2D(GameObject& other) override { Note("stay", other); }
  void OnTriggerExit2D(GameObject& other) override { Note("exit", other); }

 private:
  void Note(const char* what, GameObject& other) { log_.push_back(gameObject().name() + " " + what + " " + other.tag()); }
  std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // A circle of radius 0.5 with an optional body (none: a static collider).
  GameObject* Circle(const std::string& name, Vec2 pos, std::optional<RigidbodyType2D> body, bool trigger,
                     float gravityScale = 0.0f) {
    GameObject* go = world.CreateGameObject(name);
    go->SetTag(name);
    go->transform().SetPosition(pos);
    if (body) {
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetBodyType(*body);
      rb->SetGravityScale(gravityScale);
    }
    go->AddComponent<CircleCollider2D>(0.5f)->SetTrigger(trigger);
    go->AddComponent<ContactRecorder>(log);
    return go;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }

  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  engine::World world;
  PhysicsWorld2D physics{world};
  std::vector<std::string> log;
};

}  // namespace physics::test
