/*
 * Measures the synthesised sounds as plain sample buffers, without an audio device. Peak, largest
 * step and zero crossings stand in for loudness, clicks and pitch, and a table gives each sound
 * its expected length and whether it loops. The built-in sound lists are checked for distinct
 * names and filled buffers.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "platform/audio/BuiltInSounds.h"

namespace synth = platform::synth;
using platform::PcmBuffer;

namespace {

// Widening to int first lets -32768 give 32768, which an int16_t cannot hold. An empty buffer
// gives 0.
int Peak(const PcmBuffer& pcm) {
  int peak = 0;
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Largest jump between neighbouring samples inside the buffer.
int LargestStep(const PcmBuffer& pcm) {
  // Starts at the second sample, so a buffer with fewer than two gives 0. The wrap from last to
  // first is left out because the loop check compares against it.
  int step = 0;
  for (size_t i = 1; i < pcm.samples.size(); ++i) step = std::max(step, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
  return step;
}

// A rough measure of pitch: a higher tone changes sign more often in the same time. Zero counts as
// positive.
int ZeroCrossings(const PcmBuffer& pcm) {
  int n = 0;
  for (size_t i = 1; i < pcm.samples.size(); ++i) n += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
  return n;
}

struct SoundCase {
  std::string name;
  std::function<PcmBuffer()> make;
  double seconds;
  bool loops;
};

// Two music lengths are written as products: 4 * 8 * 30 / 96 is 10 seconds and 4 * 8 * 30 / 140 is
// about 6.86.
const SoundCase kSounds[] = {
    {"shot", synth::Shot, 0.030, false},
    {"hit0", [] { return synth::Hit(0); }, 0.040, false},
    {"hit3", [] { return synth::Hit(3); }, 0.040, false},
    {"explosion", synth::Explosion, 0.250, false},
    {"star", synth::Star, 0.380, false},
    {"button", synth::Button, 0.060, false},
    {"level complete", synth::LevelComplete, 0.720, false},
    {"game over", synth::GameOver, 0.800, false},
    {"boss rotor", synth::BossRotor, 1.0, true},
    {"home music", [] { return synth::Music(synth::MusicStyle::Home); }, 4 * 8 * 30.0 / 96, true},
    {"game music", [] { return synth::Music(synth::MusicStyle::Game); }, 8.0, true},
    {"boss music", [] { return synth::Music(synth::MusicStyle::Boss); }, 4 * 8 * 30.0 / 140, true},
};

TEST(SoundSynth, BuffersHaveTheirLengthAreAudibleAndNeverClip) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const PcmBuffer pcm = c.make();
    // Rounded, not cut off, so that a product falling just below a whole number does not lose a
    // sample.
    EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(std::lround(c.seconds * pcm.sampleRate)));
    const int peak = Peak(pcm);
    // The peak must lie between 6553 and 22936, both excluded.
    EXPECT_GT(peak, 32767 / 5);  // clearly audible
    EXPECT_LT(peak, 32767 * 7 / 10);  // soft, with headroom for overlapping effects
    if (c.loops) {
      // The wrap from the last sample to the first is no bigger a jump than the sound makes itself.
      EXPECT_LE(std::abs(pcm.samples.back() - pcm.samples.front()), LargestStep(pcm));
    } else {
      // One-shots start and end near silence, so they do not click.
      EXPECT_LT(std::abs(pcm.samples.front()), peak / 10);
      EXPECT_LT(std::abs(pcm.samples.back()), peak / 10);
    }
  }
}

TEST(SoundSynth, BiggerRocksTickLower) {
  // One more than the smallest size's own count, so the first comparison passes and the later ones
  // do the real check.
  int previous = ZeroCrossings(synth::Hit(0)) + 1;
  for (int size = 0; size < synth::kHitVariants; ++size) {
    const int crossings = ZeroCrossings(synth::Hit(size));
    EXPECT_LT(crossings, previous) << "size " << size;
    previous = crossings;
  }
  // Sizes outside the range are held to the nearest end.
  EXPECT_EQ(synth::Hit(99).samples, synth::Hit(synth::kHitVariants - 1).samples);
  EXPECT_EQ(synth::Hit(-1).samples, synth::Hit(0).samples);
}

TEST(SoundSynth, SameCallSameSamples) {
  // Two calls in one process must match, so no random state may carry over from one to the next.
  EXPECT_EQ(synth::Explosion().samples, synth::Explosion().samples);
  EXPECT_NE(synth::Shot().samples, synth::Button().samples);
}

TEST(BuiltInSounds, EveryNameIsDistinctAndFilled) {
  std::set<std::string_view> names;
  // One set serves both lists, so an effect and a tune may not share a name either.
  for (const auto& list : {platform::sounds::SynthesiseEffects(), platform::sounds::SynthesiseMusic()}) {
    for (const auto& sound : list) {
      EXPECT_TRUE(names.insert(sound.name).second) << sound.name;
      EXPECT_FALSE(sound.pcm.samples.empty()) << sound.name;
    }
  }
  EXPECT_TRUE(names.count(platform::sounds::HitName(2)));
  EXPECT_EQ(platform::sounds::HitName(50), "hit3");
}

}  // namespace
