/*
 * Checks small engine helpers: random draws, enum names, clamped addition, text formatting, the
 * queue that hands work to the frame thread, and log sinks. Random, Log and the dispatcher are
 * reached through static calls, so the random tests seed before drawing and the log test removes
 * its sink and sets the level again. The dispatcher tests need a World because its Step drains the
 * queue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>

#include "engine/EnumNames.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

// One list feeds both the enum's members and the name table, so the two can't drift apart.
#define UTILITY_TEST_FRUITS(X) X(Apple, 0) X(Pear, 1) X(Plum, 2)
enum class Fruit : int32_t { UTILITY_TEST_FRUITS(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(Fruit, UTILITY_TEST_FRUITS)

using engine::Random;

TEST(RandomDraws, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
  Random::InitState(7);
  struct Bounds {
    int lo, hi;
  };
  for (Bounds b : {Bounds{0, 2}, Bounds{-3, 4}, Bounds{10, 11}, Bounds{0, 101}}) {
    std::set<int> seen;
    // The widest range has 101 values, about 198 draws for each, so a value missing from seen
    // points to the range and not to luck.
    for (int i = 0; i < 20000; ++i) {
      int v = Random::Range(b.lo, b.hi);
      ASSERT_GE(v, b.lo);
      ASSERT_LT(v, b.hi);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(b.hi - b.lo)) << b.lo << ".." << b.hi;
  }
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range yields its lower bound";
  EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(RandomDraws, FloatRangeStaysWithinBothBounds) {
  Random::InitState(11);
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    // Unlike the integer overload, the float one may return its upper bound, hence LE and not LT.
    ASSERT_LE(v, 2.0f);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST(RandomDraws, SameSeedSameSequenceOtherSeedOtherSequence) {
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<int> v;
    for (int i = 0; i < 64; ++i) v.push_back(Random::Range(0, 1000));
    return v;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

struct FormatCase {
  const char* pattern;
  std::vector<std::string> args;
  const char* expected;
};

TEST(EnumNames, NamesFollowTheListAndLookUpBothWays) {
  EXPECT_EQ(engine::EnumName(Fruit::Pear, kFruitNames), "Pear");
  // Values just past either end, 3 and -1, must not index the table; they give an empty name or
  // the fallback passed in.
  EXPECT_EQ(engine::EnumName(static_cast<Fruit>(3), kFruitNames), "");
  EXPECT_EQ(engine::EnumName(static_cast<Fruit>(-1), kFruitNames, "Unknown"), "Unknown");
  EXPECT_EQ(engine::EnumFromName<Fruit>("Plum", kFruitNames), Fruit::Plum);
  EXPECT_EQ(engine::EnumFromName<Fruit>("plum", kFruitNames), std::nullopt);  // case counts
  EXPECT_EQ(engine::EnumFromName<Fruit>("", kFruitNames), std::nullopt);
  // Names are found by value, so a list must run 0, 1, 2, ... in order.
  EXPECT_TRUE(engine::RunsFromZero({0, 1, 2}));
  EXPECT_FALSE(engine::RunsFromZero({0, 2, 3}));
  EXPECT_FALSE(engine::RunsFromZero({1, 0}));
}

TEST(SaturatingAdd, ClampsAtBothEndsOfTheRange) {
  struct Case {
    int32_t a, b, sum;
  };
  // The first and last rows fit and must come out unclamped. In the others a plain int32_t sum
  // would overflow, which is undefined for signed integers.
  const Case cases[] = {{10, -3, 7},
                        {INT32_MAX - 5, 250, INT32_MAX},
                        {INT32_MAX, INT32_MAX, INT32_MAX},
                        {INT32_MIN + 5, -250, INT32_MIN},
                        {INT32_MIN, -1, INT32_MIN},
                        {INT32_MAX, INT32_MIN, -1}};
  for (const Case& c : cases) EXPECT_EQ(engine::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Format, NumberedPlaceholders) {
  // Braces are replaced only when they hold the index of a given argument; anything else stays as
  // written, and surplus arguments are dropped.
  const FormatCase cases[] = {
      {"Ad Loaded - Network: {0} Type: {1} Result: {2}", {"Admob", "Banner", "True"},
       "Ad Loaded - Network: Admob Type: Banner Result: True"},
      {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
      {"missing {0} and {1}", {"one"}, "missing one and {1}"},
      {"extra {0}", {"x", "ignored", "too"}, "extra x"},
      {"no args {0}", {}, "no args {0}"},
      {"not placeholders: {} {x} {-1} {0", {"A"}, "not placeholders: {} {x} {-1} {0"},
      {"", {"a"}, ""},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(engine::FormatArgs(c.pattern, c.args), c.expected) << c.pattern;
  EXPECT_EQ(engine::Format("{0}/{1}/{2}", 3, true, 1.5f), "3/True/1.5");
}

TEST(Dispatcher, WorkPostedFromAnotherThreadRunsOnTheFrameThread) {
  engine::World world;
  const std::thread::id frameThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) engine::MainThreadDispatcher::Post([&] { ranOn.push_back(std::this_thread::get_id()); });
  });
  // After the join all three posts are made and the worker is gone, so ranOn is read without a
  // race.
  worker.join();
  EXPECT_TRUE(ranOn.empty()) << "nothing runs before the frame drains the queue";
  world.Step(0.02f);
  ASSERT_EQ(ranOn.size(), 3u);
  for (auto id : ranOn) EXPECT_EQ(id, frameThread);
}

TEST(Dispatcher, WorkPostedWhileDrainingRunsNextFrame) {
  engine::World world;
  int runs = 0;
  // A drain leaves work posted during it for the next frame, so a job that keeps reposting itself
  // can't hold up a frame forever.
  engine::MainThreadDispatcher::Post([&] {
    ++runs;
    engine::MainThreadDispatcher::Post([&] { ++runs; });
  });
  world.Step(0.02f);
  EXPECT_EQ(runs, 1);
  world.Step(0.02f);
  EXPECT_EQ(runs, 2);
}

TEST(Log, SinksReceiveFormattedLinesAtEveryLevel) {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  int id = engine::Log::AddSink([&](engine::LogLevel l, const std::string& m) { lines.emplace_back(l, m); });
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);  // keep stderr quiet
  engine::Log::Debug("d {0}", 1);
  engine::Log::Warning("w {0} {1}", "a", 2);
  // The sink writes to a local by reference, so it must go before the test returns. This and the
  // level reset come before the ASSERT, which leaves the test at once on failure.
  engine::Log::RemoveSink(id);
  engine::Log::Info("after removal");
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::make_pair(engine::LogLevel::Debug, std::string("d 1")));
  EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Warning, std::string("w a 2")));
}

}  // namespace
