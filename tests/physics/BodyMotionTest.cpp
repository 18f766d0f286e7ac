/*
 * Checks how rigid bodies move by building a small world, stepping it by the fixed kDt and
 * comparing position, velocity and spin with values worked out by hand. The tests set properties
 * on the body and read results from both the body and its transform, so they also cover how the
 * two are kept in step. Where gravity would blur a result it is set to zero or the rock gets
 * gravity scale 0; the freeze and bounce tests rely on the fixture's own gravity. Inputs have to
 * be set before the step that should use them, since a step works with what it finds.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace physics::test {
namespace {

// A circle of radius 0.5, so its centre is at 0.5 when it rests on ground whose top is at 0, and
// its inertia is an eighth of its mass. The body falls unless the gravity scale is 0 or its type
// is changed.
Rigidbody2D* Rock(engine::World& world, Vec2 pos, float gravityScale = 1.0f) {
  GameObject* go = world.CreateGameObject("rock");
  go->SetTag("Bomb");
  go->transform().SetPosition(pos);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(gravityScale);
  go->AddComponent<CircleCollider2D>(0.5f);
  return rb;
}

// ---------------------------------------------------------------- gravity

struct GravityCase {
  // 0 must leave the velocity as it was and -1 must make the body rise, so the sign is covered as
  // well as the size.
  float scale;
};

class GravityScale : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityScale, FollowsTheSemiImplicitEulerClosedForm) {
  physics.SetGravity({0, -10});
  const float s = GetParam().scale, v0 = 2.0f;
  Rigidbody2D* rb = Rock(world, {0, 0}, s);
  rb->SetVelocity({0, v0});
  const int n = 50;
  Steps(n);
  // Box2D integrates v += h·g·s, then x += h·v, so after n steps:
  const float g = -10.0f * s;
  // With scale 1 and steps of 0.02 s, v = 2 - 10·0.02·50 = -8 and y = 2 - 10·0.0004·1275 = -3.1.
  // The continuous formula would give -3, so the check on y can tell the integration scheme from
  // the exact curve.
  const float v = v0 + g * kDt * n;
  const float y = v0 * kDt * n + g * kDt * kDt * n * (n + 1) / 2.0f;
  EXPECT_NEAR(rb->velocity().y, v, 1e-3f);
  EXPECT_NEAR(rb->transform().position().y, y, 1e-3f);
  EXPECT_FLOAT_EQ(rb->transform().position().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale,
                         ::testing::Values(GravityCase{0.0f}, GravityCase{0.5f}, GravityCase{1.0f}, GravityCase{2.0f},
                                           GravityCase{-1.0f}));

// ---------------------------------------------------------------- damping

struct DampingCase {
  float damping;
  bool angular;
  float continuousTolerance;  // relative gap to e^(-c·t) allowed by the step size
};

// Runs linear and angular damping through the same formula; `angular` selects which velocity is
// set and read.
class Damping : public PhysicsTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(Damping, DecaysAsTheDiscreteClosedFormAndNearTheExponential) {
  physics.SetGravity({0, 0});
  const DampingCase& c = GetParam();
  Rigidbody2D* rb = Rock(world, {0, 0});
  const float start = 10.0f;
  if (c.angular) {
    rb->SetAngularDamping(c.damping);
    rb->SetAngularVelocity(start);
  } else {
    rb->SetLinearDamping(c.damping);
    rb->SetVelocity({start, 0});
  }
  const int n = 50;
  Steps(n);
  const float got = c.angular ? rb->angularVelocity() : rb->velocity().x;
  // Each step divides the velocity by 1 + h·c. For c = 5 that leaves 10/1.1^50, about 0.085, where
  // the exponential gives 0.067: a ratio of 1.26, inside that case's 0.3.
  const float discrete = start * std::pow(1.0f / (1.0f + kDt * c.damping), static_cast<float>(n));
  const float continuous = start * std::exp(-c.damping * kDt * n);
  EXPECT_NEAR(got, discrete, 1e-3f * start);
  EXPECT_NEAR(got / continuous, 1.0f, c.continuousTolerance);
}

INSTANTIATE_TEST_SUITE_P(Drags, Damping,
                         ::testing::Values(DampingCase{0.0f, false, 1e-6f}, DampingCase{0.9f, false, 0.01f},
                                           DampingCase{2.0f, false, 0.05f}, DampingCase{5.0f, false, 0.3f},
                                           DampingCase{0.9f, true, 0.01f}, DampingCase{3.0f, true, 0.1f}));

// ---------------------------------------------------------------- forces and mass

struct ForceCase {
  const char* name;
  ForceMode2D mode;
  bool torque;
  float mass;
  // Worked out by hand: a force of 10 on mass 2 gives 10/2·0.02 = 0.1 units/s in one step. A
  // torque of 1 at mass 2 meets an inertia of 0.25, so 1/0.25·0.02 = 0.08 rad/s, about 4.6
  // degrees/s.
  float dvExpected;  // linear: units/s; angular: degrees/s
  bool beforeStep;   // impulses act at once
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ChangeVelocityByAmountOverMass) {
  physics.SetGravity({0, 0});
  const ForceCase& c = GetParam();
  Rigidbody2D* rb = Rock(world, {0, 0});
  // Without this the spin could fade between the two readings, and the second would no longer
  // match the first.
  rb->SetAngularDamping(0);
  // Set before the push, because an impulse is divided by the mass at once.
  rb->SetMass(c.mass);
  if (c.torque)
    rb->AddTorque(1.0f, c.mode);
  else
    rb->AddForce({10.0f, 0}, c.mode);
  // Impulses are read before any step has run; a plain force needs one step to turn into velocity.
  if (!c.beforeStep) Steps(1);
  float dv = c.torque ? rb->angularVelocity() : rb->velocity().x;
  EXPECT_NEAR(dv, c.dvExpected, 1e-3f * std::fabs(c.dvExpected));
  Steps(1);  // forces do not carry over to the next step
  float after = c.torque ? rb->angularVelocity() : rb->velocity().x;
  EXPECT_NEAR(after, c.dvExpected, 1e-3f * std::fabs(c.dvExpected));
}

// A circle of radius 0.5 and mass m has inertia m·r²/2 about its centre.
INSTANTIATE_TEST_SUITE_P(
    Modes, Forces,
    ::testing::Values(ForceCase{"ForceMass1", ForceMode2D::Force, false, 1.0f, 10.0f * kDt, false},
                      ForceCase{"ForceMass2", ForceMode2D::Force, false, 2.0f, 5.0f * kDt, false},
                      ForceCase{"ImpulseMass2", ForceMode2D::Impulse, false, 2.0f, 5.0f, true},
                      ForceCase{"TorqueMass2", ForceMode2D::Force, true, 2.0f, 1.0f / 0.25f * kDt * engine::kRad2Deg,
                                false},
                      ForceCase{"AngularImpulseMass1", ForceMode2D::Impulse, true, 1.0f, 1.0f / 0.125f * engine::kRad2Deg,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// Exact comparison on purpose: a kinematic body must take up nothing from the impulse, nor from
// gravity over the three steps.
TEST_F(PhysicsTest, KinematicBodiesIgnoreForces) {
  Rigidbody2D* rb = Rock(world, {0, 0});
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->AddForce({100, 0}, ForceMode2D::Impulse);
  Steps(3);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  EXPECT_EQ(rb->transform().position(), Vec2(0, 0));
}

// ---------------------------------------------------------------- constraints

struct FreezeCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xFixed, yFixed, rotationFixed;
};

// Each flag is compared with whether the value stayed exactly the same, so a case fails both when
// a frozen axis moves and when a free one stands still.
class Freeze : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freeze, HoldsEachFrozenAxisAgainstVelocityGravityAndSpin) {
  const FreezeCase& c = GetParam();
  Rigidbody2D* rb = Rock(world, {1, 2});
  // Every axis gets something to move it: this velocity for x, gravity for y and the spin for
  // rotation. The constraints come afterwards, so they have to stop motion that already exists.
  rb->SetVelocity({3, 0});
  rb->SetAngularVelocity(90);
  rb->SetConstraints(c.constraints);
  Steps(20);
  Vec2 p = rb->transform().position();
  EXPECT_EQ(p.x == 1.0f, c.xFixed) << p.x;
  EXPECT_EQ(p.y == 2.0f, c.yFixed) << p.y;
  EXPECT_EQ(rb->transform().rotation() == 0.0f, c.rotationFixed);
  // Releasing lets the body move again, as a meteor after its hit-stop.
  rb->SetConstraints(RigidbodyConstraints2D::None);
  // Given anew, so the x check does not depend on what the freeze left of the old velocity; y
  // needs no help, as gravity pulls it down.
  rb->SetVelocity({3, 0});
  Steps(2);
  EXPECT_GT(rb->transform().position().x, p.x);
  EXPECT_LT(rb->transform().position().y, p.y);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Freeze,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints2D::None, false, false, false},
                      FreezeCase{"X", RigidbodyConstraints2D::FreezePositionX, true, false, false},
                      FreezeCase{"Y", RigidbodyConstraints2D::FreezePositionY, false, true, false},
                      FreezeCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, false, false, true},
                      FreezeCase{"All", RigidbodyConstraints2D::FreezeAll, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- bounce

struct BounceCase {
  const char* name;
  float bounciness;
};

class Bounce : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// Drops the rock 2.5 units, from a centre height of 3 to the contact height of 0.5, and follows it
// for 150 steps, long enough to rebound or to come to rest.
TEST_P(Bounce, RockDroppedOnStaticGroundBouncesByItsBounciness) {
  GameObject* ground = world.CreateGameObject("ground");
  ground->transform().SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>(Vec2{20, 1});  // top at y = 0
  Rigidbody2D* rb = Rock(world, {0, 3});
  rb->SetAngularDamping(0);
  rb->gameObject().GetComponent<Collider2D>()->SetMaterial({0.4f, GetParam().bounciness});
  float peakAfterBounce = 0;
  for (int i = 0; i < 150; ++i) {
    world.Step(kDt);
    // Heights in the first 51 steps are left out, otherwise the start of the fall near 3 would
    // pass for a bounce.
    if (i > 50) peakAfterBounce = std::max(peakAfterBounce, rb->transform().position().y);
  }
  if (GetParam().bounciness >= 1.0f) {
    EXPECT_GT(peakAfterBounce, 2.7f);  // back near the 3 it fell from
  } else {
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);  // resting on the ground
    EXPECT_LT(std::fabs(rb->velocity().y), 0.05f);
    // The resting centre is at 0.5, so this allows a rise of less than 0.1 after the impact.
    EXPECT_LT(peakAfterBounce, 0.6f);
  }
}

INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{"Elastic", 1.0f}, BounceCase{"Dead", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- transform sync

TEST_F(PhysicsTest, MovingTheTransformByCodeTeleportsTheBody) {
  Rigidbody2D* rb = Rock(world, {0, 0}, 0);
  rb->gameObject().AddComponent<ContactRecorder>(log);
  Circle("ground", {10, 5}, std::nullopt, true);
  // The speed is kept through the whole test: five steps of 0.02 s give 0.1, and the step after
  // the teleport adds another 0.02 to the new x of 10.
  rb->SetVelocity({1, 0});
  Steps(5);
  EXPECT_NEAR(rb->position().x, 0.1f, 1e-5f);
  EXPECT_THAT(log, ::testing::IsEmpty());

  // Sets the transform and not the body; the next step has to take the new pose over before it
  // moves anything, or the body would go on from 0.1.
  rb->transform().SetPosition({10, 5});
  rb->transform().SetRotation(30);
  Steps(1);
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-5f);
  EXPECT_NEAR(rb->position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
  EXPECT_EQ(rb->transform().position(), rb->position());
  // The jump lands on top of the other circle, and the overlap must be reported once, as if the
  // rock had moved there.
  EXPECT_EQ(Count("rock enter ground"), 1);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndKeepsVelocity) {
  Rigidbody2D* rb = Rock(world, {0, 0}, 0);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->MovePosition({1, 0.5f});
  Steps(1);
  EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 1e-5f);
  // Getting there in one step takes a speed of 1/0.02 = 50 in x. If that stayed on the body, the
  // second step would carry it on to x = 2.
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  Steps(1);
  EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-5f);
}

// The tank's steering: a velocity proportional to the distance, set every step.
class FollowTarget final : public engine::Behaviour {
 public:
  explicit FollowTarget(float targetX) : targetX_(targetX) {}
  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<Rigidbody2D>();
    // The position is read anew in each fixed step. A factor of 10 over 0.02 s covers a fifth of
    // the remaining gap, so the body closes in without overshooting.
    rb->SetVelocity({(targetX_ - rb->position().x) * 10.0f, 0});
  }

 private:
  float targetX_;
};

TEST_F(PhysicsTest, VelocitySetInFixedUpdateMovesTheBodyInThatStep) {
  Rigidbody2D* rb = Rock(world, {0, -4}, 0);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->gameObject().AddComponent<FollowTarget>(5.0f);
  // The velocity has to be set before the bodies are moved within the same step; the other order
  // would leave x at 0 here.
  world.Step(kDt);  // Start runs, then the fixed step: v = 50, x = 1
  EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-4f);
  // Together with the first step this makes 50, one second in all. The gap left is about 0.00007,
  // well inside the tolerance.
  Steps(49);
  // Each step closes 20 % of the gap: 5·0.8^50 left after a second.
  EXPECT_NEAR(rb->transform().position().x, 5.0f - 5.0f * std::pow(0.8f, 50.0f), 1e-3f);
}

}  // namespace
}  // namespace physics::test
