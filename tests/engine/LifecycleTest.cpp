/*
 * Checks the order in which a World calls its behaviours from creation to destruction, how
 * objects, references and counts behave around a destroy, and how scenes and templates are built.
 * Probes append their callbacks to a Journal that is compared as a whole, so a missing, extra or
 * misplaced call fails the test. Drivers change the scene from inside an Update, at a chosen
 * frame. Most tests step by kFrame, which keeps FixedUpdate at one call per frame and the expected
 * lists short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/CrashReporter.h"
#include "engine/Time.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::World;

constexpr float kFrame = 0.02f;  // exactly one fixed step per frame

struct LifecycleCase {
  const char* name;
  // Builds the scene; the journal records only probes.
  std::function<void(World&, Journal&)> build;
  // May be 0, in which case the journal holds just what happened while the scene was built.
  int frames;
  Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksArriveInEngineOrder) {
  const LifecycleCase& c = GetParam();
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  c.build(world, journal);
  StepFrames(world, c.frames, kFrame);
  // Compared while the world is still alive, so the calls made by its teardown are not part of the
  // expected list.
  EXPECT_EQ(journal, c.expected);
}

// Awake and OnEnable come as soon as the probe is added; Start waits for the first frame and
// precedes its FixedUpdate. The second frame repeats just the three update calls.
const Journal kTwoFullFrames = {"a:Awake",       "a:OnEnable", "a:Start",      "a:FixedUpdate", "a:Update",
                                "a:LateUpdate",  "a:FixedUpdate", "a:Update", "a:LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    Engine, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"created before the first frame",
                      [](World& w, Journal& j) { w.CreateGameObject("a")->AddComponent<Probe>(j, "a"); }, 2,
                      kTwoFullFrames},
        LifecycleCase{"activated later",
                      [](World& w, Journal& j) {
                        GameObject* b = w.CreateGameObject("b");
                        // Deactivated before the probe is added, so that even Awake is held back
                        // until the driver activates the object.
                        b->SetActive(false);
                        b->AddComponent<Probe>(j, "b");
                        w.CreateGameObject("driver")->AddComponent<Driver>([b](int64_t f) {
                          // Awake and OnEnable follow during the Update of frame 2, and the one
                          // full round of Start and updates belongs to frame 3.
                          if (f == 2) b->SetActive(true);
                        });
                      },
                      3,
                      {"b:Awake", "b:OnEnable", "b:Start", "b:FixedUpdate", "b:Update", "b:LateUpdate"}},
        LifecycleCase{"destroyed in its own Awake (deferred)",
                      [](World& w, Journal& j) {
                        w.CreateGameObject("a")->AddComponent<Probe>(
                            j, "a", [](Probe& p) { p.world().Destroy(&p.gameObject()); });
                      },
                      2, {"a:Awake", "a:OnDestroy"}},
        LifecycleCase{"destroyed in its own Awake (immediate)",
                      [](World& w, Journal& j) {
                        w.CreateGameObject("a")->AddComponent<Probe>(
                            j, "a", [](Probe& p) { p.world().DestroyImmediate(&p.gameObject()); });
                      },
                      2, {"a:Awake", "a:OnDestroy"}},
        LifecycleCase{"created during Update starts next frame before its first Update",
                      [](World& w, Journal& j) {
                        w.CreateGameObject("driver")->AddComponent<Driver>([&w, &j](int64_t f) {
                          // The new probe wakes at once within frame 1 but gets no update call in
                          // it; its first round is that of frame 2.
                          if (f == 1) w.CreateGameObject("c")->AddComponent<Probe>(j, "c");
                        });
                      },
                      2, {"c:Awake", "c:OnEnable", "c:Start", "c:FixedUpdate", "c:Update", "c:LateUpdate"}},
        LifecycleCase{"destroy during iteration: deferred destroy still updates this frame",
                      [](World& w, Journal& j) {
                        GameObject* b = w.CreateGameObject("b");
                        w.CreateGameObject("driver")->AddComponent<Driver>([&w, b](int64_t f) {
                          // The victim still gets Update and LateUpdate in frame 1; OnDisable and
                          // OnDestroy come when that frame ends, and the second frame adds
                          // nothing.
                          if (f == 1) w.Destroy(b);
                        });
                        b->AddComponent<Probe>(j, "b");
                      },
                      2,
                      {"b:Awake", "b:OnEnable", "b:Start", "b:FixedUpdate", "b:Update", "b:LateUpdate", "b:OnDisable",
                       "b:OnDestroy"}},
        LifecycleCase{"destroy during iteration: immediate destroy skips the victim, not the rest",
                      [](World& w, Journal& j) {
                        w.CreateGameObject("driver")->AddComponent<Driver>([&w](int64_t f) {
                          // Looked up by name because b is created after the driver. It vanishes
                          // in the middle of the update round: it has had FixedUpdate but gets no
                          // Update, while c, which comes after it, must still be reached.
                          if (f == 1) w.DestroyImmediate(w.Find("b"));
                        });
                        w.CreateGameObject("b")->AddComponent<Probe>(j, "b");
                        w.CreateGameObject("c")->AddComponent<Probe>(j, "c");
                      },
                      1,
                      {"b:Awake", "b:OnEnable", "c:Awake", "c:OnEnable", "b:Start", "c:Start", "b:FixedUpdate",
                       "c:FixedUpdate", "b:OnDisable", "b:OnDestroy", "c:Update", "c:LateUpdate"}},
        LifecycleCase{"deactivating a parent disables the children's behaviours",
                      [](World& w, Journal& j) {
                        GameObject* parent = w.CreateGameObject("parent");
                        w.CreateGameObject("driver")->AddComponent<Driver>([parent](int64_t f) {
                          // This happens in the driver's Update, before the child's turn, so the
                          // child has had FixedUpdate but gets OnDisable in place of Update. There
                          // is no OnDestroy, as the child stays alive.
                          if (f == 1) parent->SetActive(false);
                        });
                        w.CreateGameObject("child", parent)->AddComponent<Probe>(j, "child");
                      },
                      2, {"child:Awake", "child:OnEnable", "child:Start", "child:FixedUpdate", "child:OnDisable"}},
        LifecycleCase{"Assemble defers Awake until the whole tree is built",
                      [](World& w, Journal& j) {
                        w.Assemble([&] {
                          GameObject* root = w.CreateGameObject("root");
                          root->AddComponent<Probe>(j, "root", [](Probe& p) {
                            // Notes the child just if it exists and already has its probe, which
                            // proves that the whole tree stood before the first Awake.
                            if (p.gameObject().GetChild(0) && p.gameObject().GetChild(0)->GetComponent<Probe>())
                              p.Note("sawChild");
                          });
                          // Comes first in the expected list although the root's probe was added
                          // before it, showing that Awake was held back. Afterwards root gets both
                          // Awake and OnEnable before kid gets either.
                          j.push_back("built root");
                          w.CreateGameObject("kid", root)->AddComponent<Probe>(j, "kid");
                        });
                      },
                      0, {"built root", "root:Awake", "root:sawChild", "root:OnEnable", "kid:Awake", "kid:OnEnable"}}));

TEST(Lifecycle, ReactivatedChildGetsOnEnableButNoSecondAwakeOrStart) {
  Journal j;
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  auto* probe = world.CreateGameObject("child", parent)->AddComponent<Probe>(j, "child");
  StepFrames(world, 1, kFrame);
  // Just the parent is switched; the child's behaviour has to become inactive through it and come
  // back the same way.
  parent->SetActive(false);
  EXPECT_FALSE(probe->isActiveAndEnabled());
  parent->SetActive(true);
  EXPECT_TRUE(probe->isActiveAndEnabled());
  StepFrames(world, 1, kFrame);
  EXPECT_EQ(j, (Journal{"child:Awake", "child:OnEnable", "child:Start", "child:FixedUpdate", "child:Update",
                        "child:LateUpdate", "child:OnDisable", "child:OnEnable", "child:FixedUpdate", "child:Update",
                        "child:LateUpdate"}));
}

TEST(Lifecycle, RefsReadNullOnceDestroyedAtFrameEnd) {
  Journal j;
  World world;
  GameObject* go = world.CreateGameObject("doomed");
  engine::Ref<GameObject> objRef(go);
  engine::Ref<Probe> probeRef(go->AddComponent<Probe>(j, "p"));
  // A reference converted to the base type must follow the same object and turn null along with
  // the one it was made from.
  engine::Ref<engine::Behaviour> baseRef = probeRef;
  world.Destroy(go);
  EXPECT_TRUE(objRef) << "destroy is deferred to the end of the frame";
  EXPECT_TRUE(go->pendingDestroy());
  world.Step(kFrame);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(objRef.get(), nullptr);
  EXPECT_EQ(world.Find("doomed"), nullptr);
}

// The count the run report samples every frame: every object, children and inactive
// ones too, until the frame that really deletes it.
TEST(Lifecycle, ObjectCountFollowsCreationsAndDeletions) {
  World world;
  EXPECT_EQ(world.ObjectCount(), 0u);
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", parent);
  // Nested two levels deep and inactive, so a count that looks at roots or at active objects alone
  // would miss it.
  world.CreateGameObject("grandchild", child)->SetActive(false);
  GameObject* other = world.CreateGameObject("other");
  EXPECT_EQ(world.ObjectCount(), 4u);
  world.Destroy(parent);
  EXPECT_EQ(world.ObjectCount(), 4u) << "a deferred destroy still counts until the frame ends";
  world.Step(kFrame);
  // Parent, child and grandchild leave together: 4 - 3 = 1, the unrelated object.
  EXPECT_EQ(world.ObjectCount(), 1u) << "the whole subtree goes";
  world.DestroyImmediate(other);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
  World world;
  engine::Ref<GameObject> ref(world.CreateGameObject("later"));
  // Steps are 0.25 s here, so the delay of 1 s still has time left after three frames and runs out
  // in the fourth.
  world.Destroy(ref.get(), 1.0f);
  StepFrames(world, 3);  // 0.75 s
  EXPECT_TRUE(ref);
  StepFrames(world, 1);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, FixedUpdateFollowsGameTimeFromAnAccumulator) {
  World world;
  int fixed = 0;
  struct Counter : engine::Behaviour {
    int* n;
    explicit Counter(int* c) : n(c) {}
    void FixedUpdate() override { ++*n; }
  };
  world.CreateGameObject("c")->AddComponent<Counter>(&fixed);
  StepFrames(world, 10, 0.01f);  // 0.1 s of game time
  // With a fixed step of 0.02 s, 0.1 s holds five steps. Frames of 0.01 s are shorter than one
  // step, so the remainder has to be carried from frame to frame or there would be none.
  EXPECT_EQ(fixed, 5);
  fixed = 0;
  world.Step(5.0f);  // a long hitch is capped by maximumDeltaTime (1/3 s)
  // One third of a second holds 16 whole steps of 0.02 s (16 * 0.02 = 0.32); without the cap, 5 s
  // would give 250.
  EXPECT_EQ(fixed, 16);
}

// ---------------------------------------------------------------- scenes

TEST(Scenes, LoadKeepsPersistentObjectsAndAsyncCallsBackAfterTheBuild) {
  World world;
  world.RegisterScene(0, [](World& w) {
    w.CreateGameObject("scene0-object");
    w.CreateGameObject("keeper")->SetDontDestroyOnLoad(true);
  });
  world.RegisterScene(1, [](World& w) { w.CreateGameObject("scene1-object"); });
  world.LoadSceneImmediate(0);
  // Taken before the switch, so the later checks concern these very objects and not others with
  // the same names.
  engine::Ref<GameObject> keeper(world.Find("keeper"));
  engine::Ref<GameObject> old(world.Find("scene0-object"));

  bool calledBack = false;
  bool sceneBuiltBeforeCallback = false;
  world.LoadSceneAsync(1, [&] {
    calledBack = true;
    sceneBuiltBeforeCallback = world.Find("scene1-object") != nullptr;
  });
  EXPECT_FALSE(calledBack) << "loading happens at the end of the frame";
  world.Step(kFrame);
  EXPECT_TRUE(calledBack);
  EXPECT_TRUE(sceneBuiltBeforeCallback);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(old);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  // An index without a registered scene is refused in the call itself, not at the end of the
  // frame.
  EXPECT_THROW(world.LoadScene(7), std::invalid_argument);
}

TEST(Scenes, InstantiateRunsTheTemplateUnderDeferredAwake) {
  Journal j;
  World world;
  world.RegisterTemplate("Rock", [&j](GameObject& root) {
    root.AddComponent<Probe>(j, "rock", [](Probe& p) {
      // The label is created after this probe is added, so seeing it here shows that Awake waited
      // for the template function to finish.
      if (p.gameObject().FindChild("label")) p.Note("sawLabel");
    });
    root.world().CreateGameObject("label", &root);
  });
  GameObject* rock = world.Instantiate("Rock");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->name(), "Rock");
  // No frame is stepped: Awake and OnEnable have run by the time Instantiate returns, while Start
  // is still to come.
  EXPECT_EQ(j, (Journal{"rock:Awake", "rock:sawLabel", "rock:OnEnable"}));
  EXPECT_THROW(world.Instantiate("Nope"), std::invalid_argument);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

class Faulty : public engine::Behaviour {
 public:
  void Update() override { throw std::runtime_error("bad script"); }
};

TEST(Lifecycle, AThrowingUpdateIsReportedAndTheOthersStillRun) {
  Journal j;
  World world;
  engine::CrashReporter::ClearEntries();
  // Created ahead of the probe, so an exception that escaped the update round would keep the probe
  // from its Update.
  world.CreateGameObject("faulty")->AddComponent<Faulty>();
  world.CreateGameObject("p")->AddComponent<Probe>(j, "p");
  world.Step(kFrame);
  EXPECT_NE(std::find(j.begin(), j.end(), "p:Update"), j.end());
  auto entries = engine::CrashReporter::Entries();
  ASSERT_EQ(entries.size(), 1u);
  // The report names the game object whose behaviour threw, and one frame gives exactly one entry.
  EXPECT_EQ(entries[0].context, "faulty");
  EXPECT_EQ(entries[0].message, "bad script");
}

}  // namespace
}  // namespace enginetest
