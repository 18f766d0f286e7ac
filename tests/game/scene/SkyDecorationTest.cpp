// The decorations of the battleground skies: which themes carry them, and the lightning
// and the searchlight running on real time while the game stands still, without
// touching the game's random draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/scene/BatSignal.h"
#include "game/scene/BattlegroundThemes.h"
#include "game/scene/LightningScript.h"
#include "platform/resources/Resources.h"
#include "render/SpriteRenderer.h"
#include "support/FreshGame.h"

namespace game::test {
namespace {

class SkyDecorationTest : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    platform::Resources::SetAssetsFolder(VELTRAX_ASSETS);
    BattlegroundThemes::RegisterTemplates(world);
    engine::Time::SetTimeScale(0);  // a paused run: the sky goes on
  }
  engine::GameObject* Background(int id) {
    engine::GameObject* bg = nullptr;
    world.Assemble([&] { bg = world.Instantiate(BattlegroundThemes::TemplateName(id)); });
    return bg;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Step(0.01f);
  }
  static int Shown(const LightningScript& l) {
    return static_cast<int>(l._lightning_1->activeSelf()) + static_cast<int>(l._lightning_2->activeSelf());
  }

  engine::World world;
};

TEST_F(SkyDecorationTest, TheStormyAndTheNightThemesCarryTheirDecorations) {
  for (int id = 0; id < BattlegroundThemes::kCount; ++id) {
    SCOPED_TRACE(id);
    engine::GameObject* bg = Background(id);
    ASSERT_NE(bg, nullptr);
    const std::string& decoration = BattlegroundThemes::All()[static_cast<size_t>(id)].decoration;
    EXPECT_EQ(bg->FindChild("Lightning") != nullptr, decoration == "lightning");
    EXPECT_EQ(bg->FindChild("Searchlight") != nullptr, decoration == "searchlight");
  }
  EXPECT_EQ(BattlegroundThemes::All()[3].decoration, "lightning");
  EXPECT_EQ(BattlegroundThemes::All()[4].decoration, "searchlight");
}

// Every 2.5 s one bolt flashes for 0.08 s, stretched back to its own height within
// 0.02 s; 0.24 s later the second flash of the cycle. Disabled, both are hidden at
// their own size.
TEST_F(SkyDecorationTest, LightningFlashesTwiceEveryCycleOnRealTime) {
  engine::Random::InitState(9);
  const float drawAfter = engine::Random::value();
  engine::Random::InitState(9);
  auto* lightning = Background(3)->FindChild("Lightning")->GetComponent<LightningScript>();
  ASSERT_NE(lightning, nullptr);
  EXPECT_EQ(Shown(*lightning), 0);
  constexpr float kCycle = 2.5f + 4 * 0.08f;
  float now = 0;
  const auto runTo = [&](float t) {
    Run(t - now);
    now = t;
  };
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    const float c = kCycle * static_cast<float>(cycle);
    runTo(c + 2.46f);
    EXPECT_EQ(Shown(*lightning), 0);
    runTo(c + 2.555f);  // the first flash: 2.50 to 2.58
    ASSERT_EQ(Shown(*lightning), 1);
    engine::GameObject* first = lightning->_reff1.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().localScale().y, 1);
    runTo(c + 2.62f);
    EXPECT_EQ(Shown(*lightning), 0);
    runTo(c + 2.78f);  // the second: 2.74 to 2.82
    EXPECT_EQ(Shown(*lightning), 1);
    EXPECT_TRUE(lightning->_reff2->activeSelf());
    runTo(c + 2.86f);
    EXPECT_EQ(Shown(*lightning), 0);
  }
  EXPECT_FLOAT_EQ(engine::Random::value(), drawAfter) << "the sky drew from the game's random source";
  lightning->_lightning_1->transform().SetLocalScale({1, 0.5f});
  lightning->gameObject().SetActive(false);
  EXPECT_EQ(Shown(*lightning), 0);
  EXPECT_FLOAT_EQ(lightning->_lightning_1->transform().localScale().y, 1);
}

// 3 s after it starts: the beam grows for 1.5 s, the sign fades in for 1.5 s, holds
// 3 s, fades out, the beam shrinks; then again.
TEST_F(SkyDecorationTest, TheSearchlightGrowsShowsItsSignAndRepeats) {
  auto* signal = Background(4)->FindChild("Searchlight")->GetComponent<BatSignal>();
  ASSERT_NE(signal, nullptr);
  const auto beam = [&] { return signal->lightEffect->transform().localScale().y; };
  const auto sign = [&] { return signal->batSignal->color.a; };
  Run(0.05f);
  EXPECT_FLOAT_EQ(beam(), 0);
  EXPECT_FLOAT_EQ(sign(), 0);
  struct Step {
    float at, beam, sign;
  };
  const Step steps[] = {{2.9f, 0, 0},    {4.45f, 1, 0},  {5.95f, 1, 1},  {8.9f, 1, 1},
                        {10.45f, 1, 0},  {11.95f, 0, 0}, {13.45f, 1, 0}, {14.95f, 1, 1}};
  float now = 0.05f;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    Run(s.at - now);
    now = s.at;
    EXPECT_NEAR(beam(), s.beam, 0.05f);
    EXPECT_NEAR(sign(), s.sign, 0.05f);
  }
}

}  // namespace
}  // namespace game::test
