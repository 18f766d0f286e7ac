// Numbers Box2D cannot take (it asserts and aborts on a shape without area or a body
// with a non-finite pose or velocity) never reach it: the wrapper reports each kind once,
// naming the object, and goes on with the nearest value in range.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/CrashReporter.h"
#include "PhysicsFixture.h"
#include "physics/PhysicsLimits.h"

namespace physics::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

bool Reported(const std::string& what) {
  for (const engine::CrashReporter::Entry& e : engine::CrashReporter::Entries())
    if (e.context == "physics" && e.message.find(what + " of 'Rock'") == 0) return true;
  return false;
}

TEST_F(PhysicsTest, ValuesBoxTwoDCannotTakeAreReportedAndBounded) {
  struct Case {
    const char* what;  // the report's kind
    std::function<void(GameObject&)> spoil;
  };
  const Case cases[] = {
      {"BoxCollider2D size", [](GameObject& g) { g.GetComponent<BoxCollider2D>()->SetSize({1e20f, 0.3f}); }},
      {"collider offset", [](GameObject& g) { g.GetComponent<BoxCollider2D>()->SetOffset({1e9f, 0}); }},
      {"CircleCollider2D radius", [](GameObject& g) { g.AddComponent<CircleCollider2D>(kInf); }},
      {"body velocity", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetVelocity({std::nanf(""), 1}); }},
      {"body angular velocity", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetAngularVelocity(-kInf); }},
      {"body force", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->AddForce({0, 3e38f}); }},
      {"body position", [](GameObject& g) { g.transform().SetPosition({kInf, 0}); }},
      {"body rotation", [](GameObject& g) { g.transform().SetRotation(std::nanf("")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* rock = world.CreateGameObject("Rock");
    rock->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    rock->AddComponent<BoxCollider2D>(Vec2{0.12f, 0.3f});
    Steps(1);
    c.spoil(*rock);
    Steps(3);
    EXPECT_TRUE(Reported(c.what));
    const auto* rb = rock->GetComponent<Rigidbody2D>();
    EXPECT_LE(std::fabs(rb->position().x), PhysicsLimits::kMaxPosition);
    EXPECT_LE(std::fabs(rb->position().y), PhysicsLimits::kMaxPosition);
    EXPECT_LE(std::fabs(rb->velocity().x), PhysicsLimits::kMaxSpeed);
    EXPECT_LE(std::fabs(rb->velocity().y), PhysicsLimits::kMaxSpeed);
    world.Destroy(rock);
    Steps(1);
  }
}

}  // namespace
}  // namespace physics::test
