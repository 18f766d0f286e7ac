// A strike on a rock sounds its size: each size has its own synthesised tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/audio/SoundController.h"
#include "platform/audio/BuiltInSounds.h"

namespace game::test {
namespace {

TEST(StrikeSoundTest, EachRockSizeStrikesItsOwnBuiltInTick) {
  const auto effects = platform::sounds::SynthesiseEffects();
  auto built = [&](std::string_view name) {
    return std::any_of(effects.begin(), effects.end(), [&](const auto& e) { return e.name == name; });
  };
  struct Case {
    BombName size;
    const char* sound;
  } cases[] = {{BombName::Small, "hit0"},
               {BombName::Medium, "hit1"},
               {BombName::Large, "hit2"},
               {BombName::ExtraLarge, "hit3"}};
  std::set<std::string> distinct;
  for (const Case& c : cases) {
    const std::string_view sound = SoundController::StrikeSoundFor(c.size);
    EXPECT_EQ(sound, c.sound) << BombNameText(c.size);
    EXPECT_TRUE(built(sound)) << sound << " has no samples";
    distinct.emplace(sound);
  }
  EXPECT_EQ(distinct.size(), std::size(cases));
  // A size read from a damaged record still sounds, as the largest rock.
  EXPECT_EQ(SoundController::StrikeSoundFor(static_cast<BombName>(9)), "hit3");
}

}  // namespace
}  // namespace game::test
