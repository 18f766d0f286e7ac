/*
 * Checks the small helpers of Utils and two screen-fitting scripts. The connectivity tests set the
 * platform device state, call CheckInternet and catch toasts through a sink, and one also reads
 * them back from the journal file. Random picks are drawn repeatedly from a seeded generator, so
 * the full set of reachable items can be compared. The world and canvas tests step a real engine
 * world, because destruction and component start happen during a step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/session/SetCanvasForTab.h"
#include "game/session/SetScaleForResolution.h"
#include "game/session/Utils.h"
#include "platform/device/Device.h"
#include "platform/journal/Journal.h"
#include "render/Screen.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"
#include "ui/CanvasScaler.h"

namespace {

using game::Utils;

TEST(ConvertNumber, CompactTextTable) {
  struct Case {
    int number;
    const char* text;
  };
  // From 10000 the number is divided by 1000 and rounded to one decimal, and a trailing ".0" is
  // dropped: 99950 is 99.95, rounds to 100.0 and prints "100K". The unit is chosen before
  // rounding, so 999999 becomes "1000K" and not "1M".
  const Case cases[] = {
      {0, "0"},         {36, "36"},          {9999, "9999"},      {10000, "10K"},       {12345, "12.3K"},
      {12350, "12.4K"},  // tie: half away from zero
      {12349, "12.3K"},  {99949, "99.9K"},    {99950, "100K"},     {999999, "1000K"},    {1000000, "1M"},
      {1050000, "1.1M"},  // tie
      {2500000, "2.5M"}, {2147483647, "2147.5M"}, {-5, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::ConvertNumber(c.number), c.text) << c.number;
}

class InternetTest : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    Utils::SetToastSink([this](std::string_view m, float s) {
      toasts.emplace_back(m);
      seconds = s;
    });
  }
  // The sink captures this fixture by pointer and would outlive it, so it is replaced by an empty
  // function after each test.
  void TearDown() override { Utils::SetToastSink({}); }
  std::vector<std::string> toasts;
  float seconds = 0;
};

TEST_F(InternetTest, OfflineWithoutToastShowsNothing) {
  platform::Device::SetOffline(true);
  EXPECT_FALSE(Utils::CheckInternet(false));
  EXPECT_TRUE(toasts.empty());
}

TEST_F(InternetTest, OfflineWithToastShowsTheMessageForHalfASecond) {
  platform::Device::SetOffline(true);
  EXPECT_FALSE(Utils::CheckInternet(true));
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "please check internet connection!");
  EXPECT_FLOAT_EQ(seconds, 0.5f);
}

TEST_F(InternetTest, ReachableIsTrueWithoutToast) {
  platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(Utils::CheckInternet(true));
  EXPECT_TRUE(toasts.empty());
}

// Every toast, the connectivity one included, leaves one "toast" line in the journal.
TEST_F(InternetTest, ToastsAreJournalled) {
  const testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "utils_toasts.jsonl";
  std::string error;
  ASSERT_TRUE(platform::Journal::Open(file, error)) << error;
  platform::Device::SetOffline(true);
  Utils::CheckInternet(false);
  Utils::CheckInternet(true);
  Utils::ShowToast("Need more medals to revive", 1.0f);
  // Closed before the file is read back, so that the lines written are complete on disk.
  platform::Journal::Close();

  std::vector<std::string> texts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const platform::Json j = platform::Json::parse(line);
    if (j["type"] == "toast") texts.push_back(j["text"].get<std::string>());
  }
  // CheckInternet(false) shows no toast and so leaves no line; three calls give two texts, in call
  // order, matching what the sink saw.
  EXPECT_EQ(texts, (std::vector<std::string>{"please check internet connection!", "Need more medals to revive"}));
  EXPECT_EQ(toasts, texts);
}

TEST(GetRandomItem, StaysBelowCountMinusLimitAndRefusesAnEmptyRange) {
  engine::Random::InitState(5);
  const std::vector<int> items{10, 20, 30, 40};
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // With four items and a limit of 2 the index runs over 0 and 1, so just 10 and 20 can come up.
    const int* pick = Utils::GetRandomItem(items, 2);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(*pick == 10 || *pick == 20);
    seen.insert(*pick);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 20}));  // the top index, count - limit - 1, is drawn too
  // A limit equal to the count leaves 4 - 4 = 0 candidates, which gives null; callers must check
  // for it.
  EXPECT_EQ(Utils::GetRandomItem(items, 4), nullptr);
  EXPECT_EQ(Utils::GetRandomItem(std::vector<int>{}, 0), nullptr);
  seen.clear();
  for (int i = 0; i < 200; ++i) {
    // A negative limit would make 4 + 3 = 7 candidates, so the range has to be cut to the four
    // real items.
    const int* pick = Utils::GetRandomItem(items, -3);  // never past the end
    ASSERT_NE(pick, nullptr);
    EXPECT_GE(pick, items.data());
    EXPECT_LT(pick, items.data() + items.size());
    seen.insert(*pick);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::GetRandomItem(items, 3), &items[0]);  // a single candidate
}

TEST(DestroyObject, RemovesDirectChildrenOnlyAtFrameEnd) {
  engine::World world;
  engine::GameObject* parent = world.CreateGameObject("parent");
  world.CreateGameObject("a", parent);
  engine::GameObject* b = world.CreateGameObject("b", parent);
  world.CreateGameObject("grandchild", b);
  Utils::DestroyObject(*parent);
  // The children are still attached until the step ends, so code that runs right after
  // DestroyObject in the same frame still sees them.
  EXPECT_EQ(parent->childCount(), 2u);  // deferred
  world.Step(0.02f);
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_NE(world.Find("parent"), nullptr);
}

// The cases change the screen size; the fresh process puts it back.
class ScreenFitting : public testing_support::FreshGameTest {};

TEST_F(ScreenFitting, TabletCanvasMatchesHeightBelowTwiceAsTallAsWide) {
  using game::SetCanvasForTab;
  const float r = SetCanvasForTab::kDefaultScreenRatio;
  // The height is divided by the width in whole numbers and height is matched below 2: 1920 / 1080
  // gives 1, 2400 / 1080 gives 2. A zero width returns false instead of dividing.
  EXPECT_TRUE(SetCanvasForTab::MatchHeight(r, 1080, 1920));   // 1 in whole numbers
  EXPECT_FALSE(SetCanvasForTab::MatchHeight(r, 1080, 2400));  // 2
  EXPECT_TRUE(SetCanvasForTab::MatchHeight(r, 1536, 2048));   // tablet
  EXPECT_FALSE(SetCanvasForTab::MatchHeight(r, 0, 1920));
}

// On a canvas: the scaler is switched to match height when the canvas starts.
TEST_F(ScreenFitting, TabletCanvasScriptSetsItsScaler) {
  struct Case {
    int w, h;
    float match;
  };
  for (const Case c : {Case{1536, 2048, 1}, Case{1080, 2400, 0}}) {
    // Set before the step that starts the canvas script, because the script picks the scaler's
    // match value from the screen size.
    render::Screen::Set(c.w, c.h);
    engine::World world;
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    canvas->AddComponent<game::SetCanvasForTab>();
    world.Step(0.02f);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFitting, NarrowScreensScaleByWidth) {
  // The scale is the width over 1080, capped at 1: 540 gives 0.5, while 1440 stays at 1 instead of
  // growing to 1.33.
  EXPECT_FLOAT_EQ(game::SetScaleForResolution::ScaleFor(540), 0.5f);
  EXPECT_FLOAT_EQ(game::SetScaleForResolution::ScaleFor(1080), 1.0f);
  EXPECT_FLOAT_EQ(game::SetScaleForResolution::ScaleFor(1440), 1.0f);
}

}  // namespace
