/*
 * Checks on which frame coroutines and delayed calls run, and what ends them. Most tests attach a
 * Host to a new World, start a coroutine or an Invoke on it, step the world in frames of 0.25 s
 * and compare the recorded frame numbers. The tables of cases cover waits, ways of stopping and
 * invokes; single tests cover nesting, end-of-frame order, shared waits, self-stopping and
 * exceptions. Time and CrashReporter are used through static calls, so the time scale is set and
 * old reports are cleared before the steps that depend on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/CoroutineScheduler.h"
#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/Time.h"

namespace enginetest {
namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::Time;
using engine::World;

// Stays in the result when the coroutine did not get past its wait; frame numbers are not
// negative, so the two cannot be confused.
constexpr int64_t kNever = -1;

// The wait is taken by value, so it is kept in the coroutine's own frame and outlives the lambda
// that created it.
template <class Wait>
Coroutine AwaitThenRecord(Wait wait, int64_t* resumedAt) {
  co_await wait;
  *resumedAt = Time::frameCount();
}

// Taken by reference on purpose, so that several coroutines await one object. The caller must keep
// that object alive until they have resumed.
Coroutine AwaitSharedThenRecord(const engine::WaitForSeconds& wait, int64_t* resumedAt) {
  co_await wait;
  *resumedAt = Time::frameCount();
}

// Started before the first step with frames = 3, it resumes in frames 1, 2 and 3 and records 3.
Coroutine WaitFrames(int frames, int64_t* endedAt) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  *endedAt = Time::frameCount();
}

Coroutine AwaitChild(int childFrames, int64_t* childEnd, int64_t* parentResumed) {
  co_await WaitFrames(childFrames, childEnd);
  *parentResumed = Time::frameCount();
}

// Has no end of its own, so the count shows in how many frames it was still being resumed.
Coroutine CountFrames(int* count) {
  for (;;) {
    co_await engine::NextFrame{};
    ++*count;
  }
}

// One row of the wait table: make builds the coroutine around the address it must write its frame
// number to.
struct WaitCase {
  const char* name;
  std::function<Coroutine(int64_t*)> make;
  float timeScale;
  int64_t expectedFrame;  // frames are 0.25 s of real time
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class Waits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waits, ResumeOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  Time::SetTimeScale(c.timeScale);
  int64_t resumed = kNever;
  host->StartCoroutine(c.make(&resumed));
  // Twelve frames are 3 s of real time, enough for the slowest case that resumes (frame 8) and for
  // a wrong resume to show up in the paused one.
  StepFrames(world, 12);
  EXPECT_EQ(resumed, c.expectedFrame);
}

// Frame n ends n * 0.25 s of real time. One game second is therefore reached in frame 4 at scale
// 1, in frame 8 at scale 0.5 (8 * 0.25 * 0.5 = 1) and not at all at scale 0, while the real-time
// wait still ends in frame 4.
INSTANTIATE_TEST_SUITE_P(
    Engine, Waits,
    ::testing::Values(
        WaitCase{"next frame", [](int64_t* r) { return AwaitThenRecord(engine::NextFrame{}, r); }, 1, 1},
        WaitCase{"game seconds", [](int64_t* r) { return AwaitThenRecord(engine::WaitForSeconds(1), r); }, 1, 4},
        WaitCase{"game seconds at half speed", [](int64_t* r) { return AwaitThenRecord(engine::WaitForSeconds(1), r); },
                 0.5f, 8},
        WaitCase{"game seconds while paused", [](int64_t* r) { return AwaitThenRecord(engine::WaitForSeconds(1), r); },
                 0, kNever},
        WaitCase{"zero seconds still waits a frame",
                 [](int64_t* r) { return AwaitThenRecord(engine::WaitForSeconds(0), r); }, 1, 1},
        WaitCase{"real seconds while paused",
                 [](int64_t* r) { return AwaitThenRecord(engine::WaitForSecondsRealtime(1), r); }, 0, 4},
        WaitCase{"until",
                 [](int64_t* r) {
                   // Must resume in the very frame the condition becomes true, not one later; the
                   // same goes for WaitWhile when its condition turns false in frame 5.
                   return AwaitThenRecord(engine::WaitUntil([] { return Time::frameCount() >= 3; }), r);
                 },
                 1, 3},
        WaitCase{"while",
                 [](int64_t* r) {
                   return AwaitThenRecord(engine::WaitWhile([] { return Time::frameCount() < 5; }), r);
                 },
                 1, 5},
        WaitCase{"nested coroutine", [](int64_t* r) { return WaitFrames(3, r); }, 1, 3}));

TEST(Coroutines, CallerResumesInTheFrameItsChildEnds) {
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  int64_t childEnd = kNever, parentResumed = kNever;
  host->StartCoroutine(AwaitChild(2, &childEnd, &parentResumed));
  StepFrames(world, 4);
  // The child's two waits end in frame 2, and handing control back to the parent must not cost
  // another frame.
  EXPECT_EQ(childEnd, 2);
  EXPECT_EQ(parentResumed, 2);
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

// The second wait begins at the end of a frame and must last until the end of the next one, not
// complete at once.
Coroutine LogEndOfFrame(Probe* p) {
  co_await engine::WaitForEndOfFrame{};
  p->Note("endOfFrame");
  co_await engine::WaitForEndOfFrame{};
  p->Note("endOfFrame");
}

TEST(Coroutines, EndOfFrameResumesAfterLateUpdate) {
  Journal j;
  World world;
  world.CreateGameObject("p")->AddComponent<Probe>(j, "p", Probe::Hook{}, [](Probe& p) {
    // Update runs in each frame; without this check the second frame would start another coroutine
    // and add its notes.
    if (Time::frameCount() == 1) p.StartCoroutine(LogEndOfFrame(&p));
  });
  StepFrames(world, 2, 0.02f);
  EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable", "p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate",
                        "p:endOfFrame", "p:FixedUpdate", "p:Update", "p:LateUpdate", "p:endOfFrame"}));
}

// The game keeps a store of common waits; many coroutines await the same object.
TEST(Coroutines, SharedWaitObjectGivesEachAwaitItsOwnDeadline) {
  World world;
  const engine::WaitForSeconds oneSecond(1);
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  int64_t first = kNever, second = kNever;
  host->StartCoroutine(AwaitSharedThenRecord(oneSecond, &first));
  StepFrames(world, 2);
  host->StartCoroutine(AwaitSharedThenRecord(oneSecond, &second));
  StepFrames(world, 8);
  // The first coroutine starts at 0 s and is due at 1 s, frame 4; the second starts after two
  // frames, at 0.5 s, and is due at 1.5 s, frame 6. A deadline stored in the shared object could
  // not serve both.
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 6);
}

struct StopCase {
  const char* name;
  std::function<void(World&, Host&, engine::CoroutineHandle)> stop;
  int expectedCount;  // 2 when stopped at once; 5 when it keeps running
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stopping : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stopping, StopsOrKeepsTheCoroutine) {
  const StopCase& c = GetParam();
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  // The host sits below a parent so that a case can deactivate it from above.
  auto* host = world.CreateGameObject("host", parent)->AddComponent<Host>();
  int count = 0;
  auto handle = host->StartCoroutine(CountFrames(&count));
  StepFrames(world, 2);
  // Makes sure the coroutine was really running before the stop is tried.
  ASSERT_EQ(count, 2);
  c.stop(world, *host, handle);
  StepFrames(world, 3);
  EXPECT_EQ(count, c.expectedCount);
  // Cases below 5 are the ones that stop, including the deferred destroys that end at 3. By now
  // their handle must be dead and the scheduler empty.
  if (c.expectedCount < 5) {
    EXPECT_FALSE(world.coroutines().IsRunning(handle));
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
  }
}

// The count is 2 when the stop is tried, and three frames follow. An immediate stop leaves 2, a
// destroy that takes effect at the end of the next frame gives 3, and no stop gives 2 + 3 = 5.
INSTANTIATE_TEST_SUITE_P(
    Engine, Stopping,
    ::testing::Values(
        StopCase{"StopCoroutine", [](World&, Host& h, engine::CoroutineHandle c) { h.StopCoroutine(c); }, 2},
        StopCase{"StopAllCoroutines", [](World&, Host& h, engine::CoroutineHandle) { h.StopAllCoroutines(); }, 2},
        StopCase{"object deactivated (and reactivated)",
                 [](World&, Host& h, engine::CoroutineHandle) {
                   h.gameObject().SetActive(false);
                   // Reactivating must not bring the stopped coroutine back, so the count stays at
                   // 2.
                   h.gameObject().SetActive(true);
                 },
                 2},
        StopCase{"parent deactivated",
                 [](World&, Host& h, engine::CoroutineHandle) { h.gameObject().parent()->SetActive(false); }, 2},
        // Destroy is deferred: the object lives, and its coroutine runs, to the end of the frame.
        StopCase{"object destroyed", [](World& w, Host& h, engine::CoroutineHandle) { w.Destroy(&h.gameObject()); },
                 3},
        StopCase{"behaviour destroyed", [](World& w, Host& h, engine::CoroutineHandle) { w.Destroy(&h); }, 3},
        StopCase{"behaviour merely disabled", [](World&, Host& h, engine::CoroutineHandle) { h.SetEnabled(false); },
                 5},
        StopCase{"a stale handle stops nothing",
                 [](World&, Host& h, engine::CoroutineHandle c) {
                   // Alters this copy of the handle so that it no longer matches the running
                   // coroutine, which must then be left alone.
                   c.generation += 7;
                   h.StopCoroutine(c);
                 },
                 5}));

// Flags its destruction, to see a coroutine frame being torn down.
struct FrameSentinel {
  bool* destroyed;
  ~FrameSentinel() { *destroyed = true; }
};

Coroutine DeactivateSelfThenWait(Host* host, bool* sentinelDestroyed, int* stepsAfter) {
  FrameSentinel sentinel{sentinelDestroyed};
  co_await engine::NextFrame{};
  host->gameObject().SetActive(false);  // stops this very coroutine
  ++*stepsAfter;                        // still runs up to the next wait
  co_await engine::NextFrame{};
  ++*stepsAfter;
}

// In frame 1 the coroutine deactivates its host, raises stepsAfter to 1 and suspends again; frames
// 2 to 4 must not resume it. Its body thus never reaches its end, so the sentinel's flag can be
// set just by the destruction of the suspended frame.
TEST(Coroutines, StoppingItselfTakesEffectAtTheNextWaitAndFreesTheFrame) {
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  bool destroyed = false;
  int stepsAfter = 0;
  host->StartCoroutine(DeactivateSelfThenWait(host, &destroyed, &stepsAfter));
  StepFrames(world, 4);
  EXPECT_EQ(stepsAfter, 1);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST(Coroutines, DestroyedObjectNeverResumesAndItsNestedFramesAreFreed) {
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  int64_t childEnd = kNever, parentResumed = kNever;
  host->StartCoroutine(AwaitChild(5, &childEnd, &parentResumed));
  StepFrames(world, 2);
  // Two of the child's five frames have passed, so parent and child are both suspended here. The
  // six frames that follow go beyond frame 5, where the child would have ended.
  world.DestroyImmediate(&host->gameObject());
  StepFrames(world, 6);
  EXPECT_EQ(childEnd, kNever);
  EXPECT_EQ(parentResumed, kNever);
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST(Coroutines, StartingOnAnInactiveObjectDoesNothing) {
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  host->gameObject().SetActive(false);
  int count = 0;
  // The returned handle tests false, and the later reactivation must not start the refused
  // coroutine after all.
  EXPECT_FALSE(host->StartCoroutine(CountFrames(&count)));
  host->gameObject().SetActive(true);
  StepFrames(world, 2);
  EXPECT_EQ(count, 0);
}

// Throws after a wait, so the exception comes up while the world is stepping and not inside
// StartCoroutine.
Coroutine Throws() {
  co_await engine::NextFrame{};
  throw std::runtime_error("boom");
}

Coroutine AwaitThrowing(bool* continued) {
  co_await Throws();
  *continued = true;
}

TEST(Coroutines, AnExceptionIsReportedAndStopsTheWholeChain) {
  World world;
  // Entries from earlier tests in the same process would upset the count below.
  engine::CrashReporter::ClearEntries();
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  bool continued = false;
  host->StartCoroutine(AwaitThrowing(&continued));
  StepFrames(world, 3);
  EXPECT_FALSE(continued);
  EXPECT_EQ(world.coroutines().RunningCount(), 0u);
  auto entries = engine::CrashReporter::Entries();
  // Two coroutines are unwound, but the exception must be reported once, not once for each level.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].message, "boom");
}

// ---------------------------------------------------------------- Invoke

struct InvokeCase {
  const char* name;
  std::function<void(World&, Host&, std::vector<int64_t>&)> act;
  std::vector<int64_t> expectedFrames;  // frames are 0.25 s
};
void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }

class Invokes : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(Invokes, FireOnTheExpectedFrames) {
  const InvokeCase& c = GetParam();
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  std::vector<int64_t> fired;
  c.act(world, *host, fired);
  StepFrames(world, 10);
  EXPECT_EQ(fired, c.expectedFrames);
}

// The closure keeps a reference, so the vector has to outlive the calls; here it lives in the test
// body that does the stepping.
auto Recorder(std::vector<int64_t>& fired) {
  return [&fired] { fired.push_back(Time::frameCount()); };
}

// With frames of 0.25 s, a delay of 1 s fires in frame 4 and one of 0.5 s in frame 2. The test
// steps ten frames, so a call that should have been cancelled has time to show itself.
INSTANTIATE_TEST_SUITE_P(
    Engine, Invokes,
    ::testing::Values(
        InvokeCase{"after a delay", [](World&, Host& h, auto& f) { h.Invoke(Recorder(f), 1.0f); }, {4}},
        InvokeCase{"cancelled", [](World&, Host& h, auto& f) {
                     h.Invoke(Recorder(f), 1.0f);
                     h.CancelInvoke();
                   }, {}},
        InvokeCase{"cancel by name keeps the others",
                   [](World&, Host& h, auto& f) {
                     h.Invoke("Hide", Recorder(f), 0.5f);
                     h.Invoke("Show", Recorder(f), 1.0f);
                     h.CancelInvoke("Hide");
                     EXPECT_FALSE(h.IsInvoking("Hide"));
                     EXPECT_TRUE(h.IsInvoking("Show"));
                   },
                   {4}},
        InvokeCase{"repeating until cancelled from inside",
                   [](World&, Host& h, auto& f) {
                     h.InvokeRepeating("Tick", [&f, &h] {
                       f.push_back(Time::frameCount());
                       // Cancels the timer from within its own third call. Otherwise frames 8 and
                       // 10 would be recorded too.
                       if (f.size() == 3) h.CancelInvoke("Tick");
                     }, 0.5f, 0.5f);
                   },
                   {2, 4, 6}},
        InvokeCase{"paused game time", [](World&, Host& h, auto& f) {
                     Time::SetTimeScale(0);
                     h.Invoke(Recorder(f), 0.5f);
                   }, {}},
        InvokeCase{"survives deactivation",
                   [](World&, Host& h, auto& f) {
                     h.Invoke(Recorder(f), 0.5f);
                     // Unlike a coroutine, a pending Invoke is not stopped by deactivating its
                     // object, and it still fires on time in frame 2.
                     h.gameObject().SetActive(false);
                   },
                   {2}},
        InvokeCase{"dropped with its behaviour",
                   [](World& w, Host& h, auto& f) {
                     h.Invoke(Recorder(f), 0.5f);
                     // The destroy takes effect at the end of frame 1, at 0.25 s, before the call
                     // falls due at 0.5 s.
                     w.Destroy(&h.gameObject());
                   },
                   {}}));

TEST(Invokes, IsInvokingEndsOnceACallHasFired) {
  World world;
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  host->Invoke("Once", [] {}, 0.25f);
  EXPECT_TRUE(host->IsInvoking());
  // The single frame brings the clock to exactly the 0.25 s delay, so the call fires and must
  // leave the pending list, both by name and for the query without a name.
  StepFrames(world, 1);
  EXPECT_FALSE(host->IsInvoking("Once"));
  EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
}  // namespace enginetest
