/*
 * Drives small scenes of circles and boxes through fixed steps and checks which trigger callbacks
 * arrive, on which side and in what order. Circle() gives its objects a ContactRecorder that
 * writes to the fixture's one log, so a test moves the scene with Steps() and then reads the log
 * with Count() or compares it whole. Three parameterised suites cover which body types pair up,
 * how a contact can end, and callbacks that change the scene. The plain tests cover shapes,
 * filters, body attachment and teardown order.
 */
#include "PhysicsFixture.h"

namespace physics::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Body = std::optional<RigidbodyType2D>;
// No body at all: Circle() then adds no Rigidbody2D and the collider is static.
constexpr Body kNone = std::nullopt;
constexpr Body kDynamic = RigidbodyType2D::Dynamic;
constexpr Body kKinematic = RigidbodyType2D::Kinematic;

// ---------------------------------------------------------------- who reports

struct PairCase {
  const char* name;
  Body bodyA;
  bool triggerA;
  Body bodyB;
  bool triggerB;
  // False demands an empty log, so a stray stay or exit fails the case as well as an enter.
  bool reported;
};

class ContactMatrix : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactMatrix, OverlappingPairReportsOnlyWhenBoxTwoDPairsThem) {
  const PairCase& c = GetParam();
  Circle("A", {0, 0}, c.bodyA, c.triggerA);
  // Two circles of radius 0.5 with centres 0.3 apart overlap from the start, and Circle() turns
  // gravity off by default, so a trigger pair stays overlapped for all three steps.
  Circle("B", {0.3f, 0}, c.bodyB, c.triggerB);
  Steps(3);
  if (c.reported) {
    // Both sides hear the enter at once and a stay on each later step, never in the enter step.
    EXPECT_EQ(Count("A enter B"), 1);
    EXPECT_EQ(Count("B enter A"), 1);
    // The enter takes the first of the three steps, which leaves two for stays.
    EXPECT_EQ(Count("A stay B"), 2);
    EXPECT_EQ(Count("B stay A"), 2);
  } else {
    EXPECT_THAT(log, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactMatrix,
    ::testing::Values(PairCase{"DynamicSolidInStaticTrigger", kDynamic, false, kNone, true, true},
                      PairCase{"DynamicTriggerOnStaticSolid", kDynamic, true, kNone, false, true},
                      PairCase{"KinematicTriggerOnDynamic", kKinematic, true, kDynamic, false, true},
                      PairCase{"DynamicTriggers", kDynamic, true, kDynamic, true, true},
                      // Box2D pairs nothing without a dynamic body.
                      PairCase{"KinematicTriggerOnKinematic", kKinematic, true, kKinematic, false, false},
                      PairCase{"KinematicTriggerInStaticTrigger", kKinematic, true, kNone, true, false},
                      // Solid pairs collide but raise no trigger callbacks.
                      PairCase{"DynamicSolids", kDynamic, false, kDynamic, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- enter, stay, exit

TEST_F(PhysicsTest, RockPassingThroughATriggerEntersStaysAndExitsOnce) {
  GameObject* rock = Circle("Bomb", {-2, 0}, kDynamic, false);
  Circle("ground", {0, 0}, kNone, true);
  rock->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});  // 0.2 per step across 2 units of overlap
  // Thirty steps carry the rock 6 units, from x = -2 to 4, well past x = 1 where the overlap ends,
  // so the exit is in the log before it is read.
  Steps(30);
  EXPECT_EQ(Count("Bomb enter ground"), 1);
  EXPECT_EQ(Count("ground enter Bomb"), 1);
  EXPECT_EQ(Count("Bomb exit ground"), 1);
  EXPECT_EQ(Count("ground exit Bomb"), 1);
  int stays = Count("Bomb stay ground");
  // The circles touch while the rock's centre is between x = -1 and 1, about ten steps at 0.2
  // each, and one of those is the enter. The range leaves room for rounding at both edges.
  EXPECT_GE(stays, 8);
  EXPECT_LE(stays, 10);
  // Order on the rock's side: enter, the stays, exit.
  std::vector<std::string> mine;
  // Lines start with the name of the object that heard the callback, so this prefix keeps the
  // rock's own lines and drops those of the trigger.
  for (const auto& l : log)
    if (l.rfind("Bomb ", 0) == 0) mine.push_back(l);
  EXPECT_EQ(mine.front(), "Bomb enter ground");
  EXPECT_EQ(mine.back(), "Bomb exit ground");
}

// ---------------------------------------------------------------- ending a contact

struct EndCase {
  const char* name;
  // Takes the world as well as the rock because destroying an object goes through the world.
  std::function<void(engine::World&, GameObject& rock)> end;
  bool exitExpected;  // false when the rock no longer exists to be named
};

class ContactEnd : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnd, LeavingTheSimulationEndsTheContact) {
  GameObject* rock = Circle("Bomb", {0, 0}, kDynamic, false);
  Circle("wall", {0.2f, 0}, kNone, true);
  Steps(2);
  // Without a contact to end, the empty-log check further down would pass for nothing, so the test
  // stops here if the enter is missing.
  ASSERT_EQ(Count("wall enter Bomb"), 1);
  // Drops the enter and the stay, so that the log holds only what ending the contact causes.
  log.clear();

  // Taken before the contact is ended, because the destroying cases leave the plain pointer
  // dangling. Afterwards only this reference can tell whether the rock still exists.
  engine::Ref<GameObject> rockRef(rock);
  GetParam().end(world, *rock);
  Steps(3);
  EXPECT_EQ(Count("wall stay Bomb"), 0);
  if (GetParam().exitExpected) {
    // Exactly one exit for each side over three steps, the rock's side first. The rock hears its
    // exit even when its own object was the one deactivated.
    EXPECT_THAT(log, ElementsAre("Bomb exit wall", "wall exit Bomb"));
  } else {
    EXPECT_FALSE(rockRef);
    EXPECT_THAT(log, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactEnd,
    ::testing::Values(
        EndCase{"Deactivated", [](engine::World&, GameObject& r) { r.SetActive(false); }, true},
        EndCase{"ColliderDisabled", [](engine::World&, GameObject& r) { r.GetComponent<Collider2D>()->SetEnabled(false); },
                true},
        EndCase{"BodyDisabled", [](engine::World&, GameObject& r) { r.GetComponent<Rigidbody2D>()->SetEnabled(false); },
                true},
        EndCase{"NotSimulated", [](engine::World&, GameObject& r) { r.GetComponent<Rigidbody2D>()->SetSimulated(false); },
                true},
        // Destroy takes effect at the end of the frame; a frame without a fixed step ends it here.
        EndCase{"Destroyed",
                [](engine::World& w, GameObject& r) {
                  w.Destroy(&r);
                  w.Step(0);
                },
                false},
        EndCase{"DestroyedImmediately", [](engine::World& w, GameObject& r) { w.DestroyImmediate(&r); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ReactivatedObjectEntersAgainWithItsVelocityKept) {
  GameObject* rock = Circle("Bomb", {0, 0}, kDynamic, false);
  Circle("ground", {0.2f, 0}, kNone, true);
  auto* rb = rock->GetComponent<Rigidbody2D>();
  // At 0.5 the rock moves 0.01 per step, so it cannot leave the trigger by moving during this
  // test. The one exit can come only from the deactivation.
  rb->SetVelocity({0.5f, 0});
  Steps(2);
  rock->SetActive(false);
  // A whole step passes while the rock is inactive, and the velocity read next must still be the
  // one set before.
  Steps(1);
  EXPECT_EQ(rb->velocity(), Vec2(0.5f, 0));
  rock->SetActive(true);
  Steps(1);
  // One enter from the first steps and one from the reactivation, which counts as a new contact
  // although the rock never moved away.
  EXPECT_EQ(Count("Bomb enter ground"), 2);
  EXPECT_EQ(Count("Bomb exit ground"), 1);
}

// ---------------------------------------------------------------- callbacks that change the scene

struct HookCase {
  const char* name;
  // Runs inside the meteor's enter callback: self is the meteor, other the missile.
  std::function<void(engine::World&, GameObject& self, GameObject& other)> onEnter;
  std::vector<std::string> expected;  // the whole log after three steps
};

class CallbackSafety : public PhysicsTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(CallbackSafety, MissileHitCallbacksMayRecycleOrDestroyEitherSide) {
  GameObject* meteor = Circle("Bomb", {0, 0}, kDynamic, false);
  Circle("missile", {0.2f, 0}, kKinematic, true);
  // Only the meteor's recorder gets a hook. The recorder notes the enter before it calls the hook,
  // so every expected log begins with "Bomb enter missile", and the lines after it show what the
  // change left to deliver.
  meteor->GetComponent<ContactRecorder>()->onEnter = [this](GameObject& self, GameObject& other) {
    GetParam().onEnter(world, self, other);
  };
  Steps(3);
  // Comparing the whole log checks the order too, and that no stay follows once a side is gone or
  // inactive.
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, CallbackSafety,
    ::testing::Values(
        // Enter reaches both sides, then the recycle's exit follows in the same step.
        HookCase{"RecycleOther", [](engine::World&, GameObject&, GameObject& o) { o.SetActive(false); },
                 {"Bomb enter missile", "missile enter Bomb", "Bomb exit missile", "missile exit Bomb"}},
        HookCase{"DisableSelf", [](engine::World&, GameObject& s, GameObject&) { s.SetActive(false); },
                 {"Bomb enter missile", "missile enter Bomb", "Bomb exit missile", "missile exit Bomb"}},
        HookCase{"DestroyOtherAtFrameEnd", [](engine::World& w, GameObject&, GameObject& o) { w.Destroy(&o); },
                 {"Bomb enter missile", "missile enter Bomb"}},
        HookCase{"DestroyOtherNow", [](engine::World& w, GameObject&, GameObject& o) { w.DestroyImmediate(&o); },
                 {"Bomb enter missile"}},
        HookCase{"DestroySelfNow", [](engine::World& w, GameObject& s, GameObject&) { w.DestroyImmediate(&s); },
                 {"Bomb enter missile"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- shapes and filters

TEST_F(PhysicsTest, ColliderGrowingFromZeroScaleStartsTouching) {
  GameObject* bullet = Circle("missile", {0, 0}, kDynamic, true);
  // This circle covers x from 0.3 to 1.3. The bullet misses it as a point at x = 0 and reaches x =
  // 0.5, inside it, at full scale.
  Circle("Bomb", {0.8f, 0}, kNone, false);
  bullet->transform().SetLocalScale({0, 0});  // a launch tween starts at scale 0
  Steps(2);
  EXPECT_THAT(log, IsEmpty());
  // Neither object moves, so the enter can come only from the collider taking up the new scale.
  bullet->transform().SetLocalScale({1, 1});
  Steps(1);
  EXPECT_EQ(Count("missile enter Bomb"), 1);
}

TEST_F(PhysicsTest, BoxFollowsSizeOffsetAndRotation) {
  Circle("Bomb", {2, 0}, kDynamic, false);
  // The zone gets no recorder, so the log holds only the rock's lines, and they name the zone by
  // its tag "Boundary".
  GameObject* zone = world.CreateGameObject("zone");
  zone->SetTag("Boundary");
  // The box reaches x = 0.5, while the rock's near edge is at x = 1.5.
  auto* box = zone->AddComponent<BoxCollider2D>(Vec2{1, 1});
  box->SetTrigger(true);
  Steps(1);
  EXPECT_THAT(log, IsEmpty());
  log.clear();
  box->SetSize({1, 4});  // tall and thin: still misses the rock at x = 2
  Steps(1);
  EXPECT_THAT(log, IsEmpty());
  zone->transform().SetRotation(90);  // now 4 wide: reaches x = 2 - 0.5
  Steps(1);
  EXPECT_EQ(Count("Bomb enter Boundary"), 1);
  // Turned by 90 degrees, the offset (0, 10) becomes (-10, 0), so the box now spans x from -12 to
  // -8.
  box->SetOffset({0, 10});  // local +y is world -x after the turn: moves away
  Steps(1);
  EXPECT_EQ(Count("Bomb exit Boundary"), 1);
}

TEST_F(PhysicsTest, FilteredPairsNeverMeet) {
  GameObject* rock = Circle("Bomb", {0, 0}, kDynamic, false);
  GameObject* zone = Circle("ground", {0.2f, 0}, kNone, true);
  // The first argument is the category, the second the mask. Box2D's default filter needs each
  // side's mask to accept the other's category: the rock accepts the zone, but 0x0001 & 0x0002 is
  // 0 on the zone's side, and one refusal is enough.
  rock->GetComponent<Collider2D>()->SetFilter(0x0002, 0xFFFF);
  zone->GetComponent<Collider2D>()->SetFilter(0x0001, 0x0001);  // does not accept category 2
  Steps(2);
  EXPECT_THAT(log, IsEmpty());
  // The circles still overlap and have not moved, so a changed filter must take effect on
  // colliders already in the world.
  zone->GetComponent<Collider2D>()->SetFilter(0x0001, 0xFFFF);
  Steps(2);  // Box2D finds the new pair at the end of the first step
  EXPECT_EQ(Count("Bomb enter ground"), 1);
}

TEST_F(PhysicsTest, ColliderMadeBeforeItsBodyJoinsThatBody) {
  GameObject* rock = world.CreateGameObject("rock");
  rock->SetTag("Bomb");
  auto* collider = rock->AddComponent<CircleCollider2D>(0.5f);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  auto* rb = rock->AddComponent<Rigidbody2D>();  // the static body it had is replaced
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  // No body type is set, so the fall below also shows that a new Rigidbody2D is dynamic.
  rb->SetGravityScale(1);
  Steps(10);
  EXPECT_LT(rock->transform().position().y, -0.05f);
}

TEST_F(PhysicsTest, ChildColliderRidesOnItsParentsBody) {
  GameObject* tank = world.CreateGameObject("tank");
  auto* rb = tank->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  // The hull has no body of its own; its collider has to find the one on its parent.
  GameObject* hull = world.CreateGameObject("hull", tank);
  hull->SetTag("cannon");
  hull->transform().SetLocalPosition({0, 1});
  hull->AddComponent<BoxCollider2D>(Vec2{1, 0.5f})->SetTrigger(true);
  // The recorder sits on the hull, not the tank, so the callback must go to the object that holds
  // the collider.
  hull->AddComponent<ContactRecorder>(log);
  // The hull's right edge starts at 0.5 and the rock's left edge is at 2.7. The hull's edge is at
  // 2.5 after two steps and 3.5 after three. Box2D updates contacts before it moves bodies, so
  // that overlap is reported in the fourth step.
  Circle("Bomb", {3.2f, 1}, kDynamic, false);
  rb->SetVelocity({50, 0});  // 1 unit per step: the hull reaches the rock in the fourth
  Steps(4);
  // An object speaks under its name and is heard under its tag, hence "hull" here and "cannon" in
  // the next line.
  EXPECT_EQ(Count("hull enter Bomb"), 1);
  EXPECT_EQ(Count("Bomb enter cannon"), 1);
}

TEST_F(PhysicsTest, PhysicsWorldMayGoBeforeTheScene) {
  // A world and simulation of its own, apart from the fixture's, so that the test can choose which
  // goes first.
  auto local = std::make_unique<engine::World>();
  auto sim = std::make_unique<PhysicsWorld2D>(*local);
  GameObject* rock = local->CreateGameObject("rock");
  rock->AddComponent<Rigidbody2D>();
  rock->AddComponent<CircleCollider2D>();
  GameObject* ground = local->CreateGameObject("ground");
  ground->AddComponent<BoxCollider2D>();
  local->Step(kDt);
  sim.reset();
  // The components outlive the simulation, so its end must leave them marked as outside it.
  EXPECT_FALSE(rock->GetComponent<Rigidbody2D>()->inSimulation());
  EXPECT_FALSE(ground->GetComponent<Collider2D>()->inSimulation());
  // Stepping, deactivating and destroying must all work without a simulation. Nothing is asserted
  // from here on: a crash would be the failure.
  local->Step(kDt);
  rock->SetActive(false);
  local.reset();  // tears the scene down without a simulation behind it
}

}  // namespace
}  // namespace physics::test
