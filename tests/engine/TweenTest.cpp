/*
 * Steps a World by hand and compares what its tweens and sequences have written with values worked
 * out from duration, ease, delay and loops. A test gets a tween from the world's manager,
 * configures it through the returned handle, then advances it by stepping the world. The handle
 * only refers to the tween, so a test may drop it or keep it after the tween has ended. Where a
 * part-way number is checked the ease is set explicitly, so the result doesn't hang on the default
 * ease.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/TweenManager.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::TweenManager;
using engine::Vec2;
using engine::World;

// Frames are 0.25 s; every tween in this file lasts 1 s unless it says otherwise.
struct HelperCase {
  const char* name;
  std::function<Tween(TweenManager&, Transform&)> make;
  Vec2 position, scale;  // expected at the end, world position
  float rotation;
};
// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }

class TransformHelpers : public ::testing::TestWithParam<HelperCase> {};

TEST_P(TransformHelpers, ReachTheirEndValues) {
  const HelperCase& c = GetParam();
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  // The offset parent makes world and local coordinates differ: the child's local (1, 1) is world
  // (11, 1), so mixing up the two spaces shows as an error of 10 in x.
  parent->transform().SetLocalPosition({10, 0});
  Transform& t = world.CreateGameObject("child", parent)->transform();
  t.SetLocalPosition({1, 1});
  bool completed = false;
  c.make(world.tweens(), t).OnComplete([&] { completed = true; });
  StepFrames(world, 3);
  EXPECT_FALSE(completed);
  StepFrames(world, 1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(t.position().x, c.position.x);
  EXPECT_FLOAT_EQ(t.position().y, c.position.y);
  EXPECT_FLOAT_EQ(t.localScale().x, c.scale.x);
  EXPECT_FLOAT_EQ(t.localScale().y, c.scale.y);
  EXPECT_FLOAT_EQ(t.rotation(), c.rotation);
}

// Expected positions are in world space: the local move to (2, -2) ends at (10 + 2, -2), and the
// relative move adds 2 to the world x it starts from, 11 + 2 = 13. Whatever a case doesn't animate
// must keep its starting value.
INSTANTIATE_TEST_SUITE_P(
    Engine, TransformHelpers,
    ::testing::Values(
        HelperCase{"move in world space", [](TweenManager& m, Transform& t) { return m.DOMove(t, {12, 3}, 1); },
                   {12, 3}, {1, 1}, 0},
        HelperCase{"local move", [](TweenManager& m, Transform& t) { return m.DOLocalMove(t, {2, -2}, 1); },
                   {12, -2}, {1, 1}, 0},
        HelperCase{"local move y keeps x", [](TweenManager& m, Transform& t) { return m.DOLocalMoveY(t, 1.5f, 1); },
                   {11, 1.5f}, {1, 1}, 0},
        HelperCase{"relative world move x",
                   [](TweenManager& m, Transform& t) { return m.DOMoveX(t, 2, 1).SetRelative(); }, {13, 1}, {1, 1}, 0},
        HelperCase{"scale", [](TweenManager& m, Transform& t) { return m.DOScale(t, 2.5f, 1); }, {11, 1}, {2.5f, 2.5f},
                   0},
        HelperCase{"rotate", [](TweenManager& m, Transform& t) { return m.DORotate(t, 90, 1); }, {11, 1}, {1, 1},
                   90}));

TEST(Tweens, GenericToDrivesAnyValueWithTheEase) {
  World world;
  GameObject* owner = world.CreateGameObject("owner");
  engine::Color color{1, 1, 1, 1};
  float alpha = 0;
  auto& tw = world.tweens();
  // At half time each linear channel is at its midpoint: r goes from 1 to 0 and reads 0.5, b has
  // nowhere to go. InQuad squares the progress, so alpha is 10 * 0.5 * 0.5 = 2.5.
  tw.To<engine::Color>(owner, [&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color{0, 0, 1, 0}, 1)
      .SetEase(Ease::Linear);
  tw.Value<float>(owner, 0, 10, 1, [&](float v) { alpha = v; }).SetEase(Ease::InQuad);
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(color.r, 0.5f);
  EXPECT_FLOAT_EQ(color.b, 1);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_FLOAT_EQ(alpha, 2.5f);
}

TEST(Tweens, StartValueIsReadWhenTheDelayEnds) {
  World world;
  Transform& t = world.CreateGameObject("t")->transform();
  // Read after the delay, the start is 2, and a quarter of the way to 4 is 2.5; a start of 0 taken
  // at creation would give 1.
  world.tweens().DOLocalMove(t, {4, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  StepFrames(world, 1);
  t.SetLocalPosition({2, 0});  // moved while the tween waits
  StepFrames(world, 2);        // 0.5 s delay over, 0.25 s played
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
}

// Timeline: a 0..1 s (10 units), b joins a 0..0.5 s, c appended 1..2 s, d inserted
// at 0.5..1.5 s, then a 0.5 s interval and a callback at 2.5 s.
TEST(Sequences, AppendJoinInsertIntervalAndCallbackTiming) {
  World world;
  auto& tw = world.tweens();
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<int64_t> callbackFrames, completeFrames;
  // The pointer is captured by value because the setter runs long after this lambda's parameters
  // are gone.
  auto value = [&tw](float* out, float to, float duration) {
    return tw.Value<float>(nullptr, 0, to, duration, [out](float v) { *out = v; }).SetEase(Ease::Linear);
  };
  engine::Sequence s = tw.NewSequence();
  s.Append(value(&a, 10, 1))
      .Join(value(&b, 1, 0.5f))
      .Append(value(&c, 1, 1))
      .Insert(0.5f, value(&d, 1, 1))
      .AppendInterval(0.5f)
      .AppendCallback([&] { callbackFrames.push_back(engine::Time::frameCount()); })
      .OnComplete([&] { completeFrames.push_back(engine::Time::frameCount()); });
  // Only a, c and the interval lengthen the sequence, 1 + 1 + 0.5; b and d fit into time already
  // taken, and a callback has no length.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

  struct Expect {
    int frame;
    float a, b, c, d;
  };
  // Frame n stands at n * 0.25 s. At frame 3, 0.75 s, a is at 7.5, b has held its end since 0.5 s,
  // and d is a quarter through. Rows must rise by frame, since the loop steps only the difference
  // from the row before.
  const Expect timeline[] = {{1, 2.5f, 0.5f, 0, 0},      {2, 5, 1, 0, 0},       {3, 7.5f, 1, 0, 0.25f},
                             {4, 10, 1, 0, 0.5f},         {6, 10, 1, 0.5f, 1},  {8, 10, 1, 1, 1}};
  int frame = 0;
  for (const Expect& e : timeline) {
    StepFrames(world, e.frame - frame);
    frame = e.frame;
    EXPECT_FLOAT_EQ(a, e.a) << "frame " << frame;
    EXPECT_FLOAT_EQ(b, e.b) << "frame " << frame;
    EXPECT_FLOAT_EQ(c, e.c) << "frame " << frame;
    EXPECT_FLOAT_EQ(d, e.d) << "frame " << frame;
  }
  EXPECT_TRUE(callbackFrames.empty());
  StepFrames(world, 4);
  EXPECT_EQ(callbackFrames, std::vector<int64_t>{10});
  EXPECT_EQ(completeFrames, std::vector<int64_t>{10});
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequences, PrependIntervalShiftsEverythingAndChainedMovesStartWhereThePreviousEnded) {
  World world;
  auto& tw = world.tweens();
  Transform& t = world.CreateGameObject("t")->transform();
  engine::Sequence s = tw.NewSequence();
  // Both moves are created while x is 0, so 3 comes out only if the relative one reads its start
  // when its turn comes: 2 + 1, not 0 + 1. The interval is added last and still delays both moves
  // by 0.5 s.
  s.Append(tw.DOLocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
      .Append(tw.DOLocalMoveX(t, 1, 0.5f).SetRelative().SetEase(Ease::Linear))
      .PrependInterval(0.5f);
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0);
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2);
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 3) << "the relative move started from 2";
}

TEST(Sequences, RestartLoopsRewindAndYoyoPlaysBackwards) {
  World world;
  auto& tw = world.tweens();
  Transform& t = world.CreateGameObject("t")->transform();
  int callbacks = 0;
  engine::Sequence restart = tw.NewSequence();
  // The callback sits at the end of the pass and fires in each loop: once by 1.25 s, again when
  // the second loop ends at 2 s.
  restart.Append(tw.DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(2, LoopType::Restart);
  StepFrames(world, 5);  // 1.25 s: second loop, a quarter in
  EXPECT_FLOAT_EQ(t.localPosition().x, 1);
  EXPECT_EQ(callbacks, 1);
  StepFrames(world, 3);
  EXPECT_FLOAT_EQ(t.localPosition().x, 4);
  EXPECT_EQ(callbacks, 2);

  Transform& u = world.CreateGameObject("u")->transform();
  engine::Sequence yoyo = tw.NewSequence();
  yoyo.Append(tw.DOLocalMoveY(u, 4, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  StepFrames(world, 6);  // 1.5 s: half-way back
  EXPECT_FLOAT_EQ(u.localPosition().y, 2);
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(u.localPosition().y, 0);
  EXPECT_FALSE(yoyo.IsActive());
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // Has to be a multiple of the 0.25 s frame, as the test casts it to a whole number of frames:
  // 1.25 s is 5.
  float at;  // seconds
  float expected;
  bool active;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class Loops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loops, PositionAtTime) {
  const LoopCase& c = GetParam();
  World world;
  float v = -1;
  Tween t = world.tweens()
                .Value<float>(nullptr, 0, 4, 1, [&](float x) { v = x; })
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type);
  StepFrames(world, static_cast<int>(c.at / 0.25f));
  EXPECT_FLOAT_EQ(v, c.expected);
  EXPECT_EQ(t.IsActive(), c.active);
}

// Each pass lasts 1 s. Coming back at 1.25 s gives 4 * (1 - 0.25) = 3. Three yoyo passes end on a
// forward one, hence 4. The endless case has ten passes behind it at 10.25 s and is a quarter into
// a forward one, hence 1.
INSTANTIATE_TEST_SUITE_P(Engine, Loops,
                         ::testing::Values(LoopCase{"restart, second loop", 3, LoopType::Restart, 1.25f, 1, true},
                                           LoopCase{"restart, done", 2, LoopType::Restart, 2.5f, 4, false},
                                           LoopCase{"yoyo, coming back", 2, LoopType::Yoyo, 1.25f, 3, true},
                                           LoopCase{"yoyo, done at start", 2, LoopType::Yoyo, 2.5f, 0, false},
                                           LoopCase{"yoyo, odd count ends at end", 3, LoopType::Yoyo, 3.0f, 4, false},
                                           LoopCase{"infinite never ends", -1, LoopType::Yoyo, 10.25f, 1, true}));

struct ShapeCase {
  const char* name;
  std::function<Tween(TweenManager&, Transform&)> make;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PunchAndShake : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PunchAndShake, MoveAwayThenReturnExactlyToTheStart) {
  World world;
  Transform& t = world.CreateGameObject("t")->transform();
  t.SetLocalPosition({3, -2});
  t.SetLocalScale({1.5f, 1.5f});
  t.SetLocalRotation(30);
  GetParam().make(world.tweens(), t);
  bool moved = false;
  for (int i = 0; i < 7; ++i) {
    world.Step(0.1f);
    // A swing may pass through the start on some frame, so a difference in any property on any of
    // the seven frames is enough.
    moved |= t.localPosition() != Vec2{3, -2} || t.localScale() != Vec2{1.5f, 1.5f} || t.localRotation() != 30;
  }
  EXPECT_TRUE(moved);
  world.Step(0.1f);
  // Compared exactly, not with EXPECT_FLOAT_EQ: any remainder left at the end would add up over
  // repeated punches.
  EXPECT_EQ(t.localPosition(), (Vec2{3, -2}));
  EXPECT_EQ(t.localScale(), (Vec2{1.5f, 1.5f}));
  EXPECT_EQ(t.localRotation(), 30);
  EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, PunchAndShake,
    ::testing::Values(
        ShapeCase{"punch scale", [](TweenManager& m, Transform& t) { return m.DOPunchScale(t, {0.2f, 0.2f}, 0.8f); }},
        ShapeCase{"punch position",
                  [](TweenManager& m, Transform& t) { return m.DOPunchPosition(t, {0, 1}, 0.8f, 5, 0.5f); }},
        ShapeCase{"punch rotation", [](TweenManager& m, Transform& t) { return m.DOPunchRotation(t, 15, 0.8f); }},
        ShapeCase{"shake position",
                  [](TweenManager& m, Transform& t) { return m.DOShakePosition(t, 0.8f, {0.5f, 0.5f}); }},
        ShapeCase{"shake scale", [](TweenManager& m, Transform& t) { return m.DOShakeScale(t, 0.8f, {0.3f, 0.1f}); }},
        ShapeCase{"shake rotation", [](TweenManager& m, Transform& t) { return m.DOShakeRotation(t, 0.8f, 20, 12); }}));

TEST(Tweens, PunchScaleFirstSwingsOutwardsByAboutThePunch) {
  World world;
  Transform& t = world.CreateGameObject("t")->transform();
  world.tweens().DOPunchScale(t, {0.2f, 0.2f}, 1, 10).SetEase(Ease::Linear);
  world.Step(0.05f);  // the first peak of ten half-swings
  // Ten half-swings in 1 s take 0.1 s each, so the first peak comes at 0.05 s. By then the swing
  // has faded linearly to 0.95 of its size: 1 + 0.2 * 0.95 = 1.19.
  EXPECT_NEAR(t.localScale().x, 1 + 0.2f * 0.95f, 1e-4f);
}

TEST(Tweens, KillByTargetStopsOnlyThatTargetAndCanComplete) {
  World world;
  auto& tw = world.tweens();
  Transform& a = world.CreateGameObject("a")->transform();
  Transform& b = world.CreateGameObject("b")->transform();
  int completes = 0, kills = 0;
  tw.DOLocalMove(a, {4, 0}, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  tw.DOScale(a, 3, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tween other = tw.DOLocalMove(b, {4, 0}, 1);
  StepFrames(world, 1);
  EXPECT_TRUE(tw.IsTweening(&a.gameObject()));

  // The result counts the tweens stopped, without b's. With complete set, both jump to their end
  // inside the call, with no step needed, and each runs OnComplete as well as OnKill.
  EXPECT_EQ(tw.Kill(a, /*complete=*/true), 2);
  EXPECT_EQ(a.localPosition(), (Vec2{4, 0})) << "completing jumps to the end";
  EXPECT_EQ(a.localScale(), (Vec2{3, 3}));
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(tw.IsTweening(&a.gameObject()));
  EXPECT_TRUE(other.IsActive());

  Vec2 before = b.localPosition();
  EXPECT_EQ(tw.Kill(b), 1);
  StepFrames(world, 2);
  EXPECT_EQ(b.localPosition(), before) << "a killed tween no longer moves";
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST(Tweens, KillAllFromInsideACallbackIsSafe) {
  World world;
  auto& tw = world.tweens();
  int updates = 0;
  for (int i = 0; i < 5; ++i)
    tw.Value<float>(nullptr, 0, 1, 1, [&](float) {
        ++updates;
        // The first setter to run removes all five tweens, its own included, while the manager is
        // still updating them. The other four must be skipped in that same frame, so updates ends
        // at 1 and not 5.
        engine::Tweens().KillAll();
      });
  StepFrames(world, 3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST(Tweens, DestroyedTargetStopsSilentlyAlsoInsideASequence) {
  World world;
  auto& tw = world.tweens();
  GameObject* doomed = world.CreateGameObject("doomed");
  Transform& survivor = world.CreateGameObject("survivor")->transform();
  int callbacks = 0, writes = 0;
  Tween lone = tw.To<float>(doomed, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1)
                   .OnComplete([&] { ++callbacks; })
                   .OnKill([&] { ++callbacks; });
  engine::Sequence s = tw.NewSequence();
  s.Append(tw.DOLocalMove(doomed->transform(), {5, 5}, 1)).Join(tw.DOLocalMoveX(survivor, 2, 1).SetEase(Ease::Linear));
  StepFrames(world, 1);
  const int writesBefore = writes;
  world.DestroyImmediate(doomed);
  StepFrames(world, 5);
  EXPECT_EQ(writes, writesBefore);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(lone.IsActive());
  EXPECT_FLOAT_EQ(survivor.localPosition().x, 2) << "the sequence goes on for live targets";
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST(Tweens, StaleHandlesAreInertEvenWhenTheirSlotIsReused) {
  World world;
  auto& tw = world.tweens();
  float v = 0;
  Tween old = tw.Value<float>(nullptr, 0, 1, 0.25f, [&](float x) { v = x; });
  StepFrames(world, 2);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = tw.Value<float>(nullptr, 0, 8, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
  old.Kill();
  // Any of these calls reaching fresh would show: killed, paused or delayed by 5 s, it could not
  // stand at 8 * 0.5 = 4 after two frames.
  old.SetLoops(-1).SetDelay(5).Pause();
  EXPECT_TRUE(fresh.IsActive());
  StepFrames(world, 2);
  EXPECT_FLOAT_EQ(v, 4);
}

TEST(Tweens, CallbackMayChainANewTweenWhichStartsNextUpdate) {
  World world;
  auto& tw = world.tweens();
  Transform& t = world.CreateGameObject("t")->transform();
  // The new tween starts from 1 and gets no time in the frame that created it; otherwise x would
  // already be 2 after the first step. One frame later it is half-way from 1 to 3.
  tw.DOLocalMoveX(t, 1, 0.25f).OnComplete([&] { engine::Tweens().DOLocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear); });
  StepFrames(world, 1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1);
  StepFrames(world, 1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2);
}

TEST(Tweens, DelayedCallAndPause) {
  World world;
  auto& tw = world.tweens();
  std::vector<int64_t> fired;
  Tween call = tw.DelayedCall(0.5f, [&] { fired.push_back(engine::Time::frameCount()); });
  // Paused frames don't count towards the delay: three pass, then 0.5 s takes two more, so the
  // call fires in frame 5. The sixth frame would reveal a second firing.
  call.Pause();
  StepFrames(world, 3);
  EXPECT_TRUE(fired.empty());
  call.Play();
  StepFrames(world, 3);
  EXPECT_EQ(fired, std::vector<int64_t>{5});
}

}  // namespace
}  // namespace enginetest
