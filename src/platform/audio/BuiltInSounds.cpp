/*
 * Pairs each synthesised sound with the name it is looked up by, running the synthesiser afresh on
 * every call. The names are views of string literals, so they outlive the returned lists.
 */
#include "platform/audio/BuiltInSounds.h"

#include "engine/Math.h"
#include "platform/audio/SoundSynth.h"

namespace platform::sounds {

// Out-of-range sizes take the nearest end: -1 gives "hit0" and 7 gives "hit3".
std::string_view HitName(int sizeClass) {
  static constexpr std::string_view kNames[synth::kHitVariants] = {"hit0", "hit1", "hit2", "hit3"};
  return kNames[engine::Clamp(sizeClass, 0, synth::kHitVariants - 1)];
}

std::vector<NamedSound> SynthesiseEffects() {
  std::vector<NamedSound> out;
  out.push_back({kShot, synth::Shot()});
  // One index picks both name and sound, which keeps "hit2" paired with synth::Hit(2).
  for (int i = 0; i < synth::kHitVariants; ++i) out.push_back({HitName(i), synth::Hit(i)});
  out.push_back({kExplosion, synth::Explosion()});
  out.push_back({kStar, synth::Star()});
  out.push_back({kButton, synth::Button()});
  out.push_back({kLevelComplete, synth::LevelComplete()});
  out.push_back({kGameOver, synth::GameOver()});
  out.push_back({kBossRotor, synth::BossRotor()});
  return out;
}

std::vector<NamedSound> SynthesiseMusic() {
  return {{kMusicHome, synth::Music(synth::MusicStyle::Home)},
          {kMusicGame, synth::Music(synth::MusicStyle::Game)},
          {kMusicBoss, synth::Music(synth::MusicStyle::Boss)}};
}

}  // namespace platform::sounds
