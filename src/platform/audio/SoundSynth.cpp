/*
 * Builds each sound by summing tones and noise bursts into a float Signal, then scaling the sum to
 * 16-bit samples. A sound function fixes the length, adds its parts through AddTone, AddNote and
 * AddNoise, and ends in ToPcm with the peak it wants; BossRotor computes its samples directly.
 * Because ToPcm normalises, the amplitudes only set the balance between parts, not the final
 * loudness. Noise runs from fixed seeds, which keeps the results repeatable.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace platform::synth {
namespace {

constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Triangle, Saw };

// Float samples in [-1, 1] before the final scaling.
struct Signal {
  int rate;
  std::vector<float> s;
  Signal(int rate_, double seconds) : rate(rate_), s(static_cast<size_t>(std::lround(seconds * rate_)), 0.0f) {}
  // Clamped to the signal at both ends, so a part that runs past the end is cut off rather than
  // written out of bounds.
  size_t At(double seconds) const { return std::min(s.size(), static_cast<size_t>(std::max(0.0, seconds) * rate)); }
};

double WaveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);  // cycles
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * p);
    // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back.
    case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::Saw: return 2.0 * p - 1.0;
  }
  return 0.0;
}

// The sound functions fill this by position, so reordering the fields would silently change the
// sounds. The frequencies must be above zero for the glide, and attack and release too, since they
// are divisors.
struct Tone {
  double start = 0, length = 0;  // seconds
  double fromHz = 440, toHz = 440;  // an exponential glide
  float amp = 0.5f;
  double decay = 0;      // per second, exponential
  double attack = 0.002, release = 0.004;  // linear edges keep the ends click-free
  Wave wave = Wave::Sine;
};

void AddTone(Signal& sig, const Tone& t) {
  const size_t begin = sig.At(t.start), end = sig.At(t.start + t.length);
  double phase = 0;
  for (size_t i = begin; i < end; ++i) {
    const double local = static_cast<double>(i - begin) / sig.rate;
    // Equal times give equal pitch ratios: halfway from 1800 to 700 Hz is about 1122 Hz, not 1250.
    const double hz = t.fromHz * std::pow(t.toHz / t.fromHz, local / t.length);
    // The smallest of the three wins: full level, the fade-in or the fade-out. With a 2 ms attack,
    // the level 1 ms in is 0.5.
    const double edge = std::min({1.0, local / t.attack, (t.length - local) / t.release});
    const double env = std::max(0.0, edge) * std::exp(-t.decay * local);
    sig.s[i] += static_cast<float>(t.amp * env * WaveAt(t.wave, phase));
    // Phase is accumulated rather than computed from hz * local, so the wave stays continuous
    // while the pitch moves.
    phase += hz / sig.rate;
  }
}

struct Noise {
  double start = 0, length = 0;
  float amp = 0.5f;
  double decay = 0;
  double cutoffFrom = 0.5, cutoffTo = 0.5;  // one-pole low-pass coefficient, 1 = open
  uint32_t seed = 1;
};

// xorshift: a fixed private sequence, so sounds never disturb the game's random state.
float NextNoise(uint32_t& x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  // Maps the 32-bit range onto -1 to 1 by dividing by 2^31.
  return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

void AddNoise(Signal& sig, const Noise& n) {
  const size_t begin = sig.At(n.start), end = sig.At(n.start + n.length);
  // Xorshift never leaves 0, so a zero seed would give a constant instead of noise.
  uint32_t x = n.seed ? n.seed : 1;
  double low = 0;
  for (size_t i = begin; i < end; ++i) {
    const double local = static_cast<double>(i - begin) / sig.rate;
    const double k = engine::Lerp(static_cast<float>(n.cutoffFrom), static_cast<float>(n.cutoffTo),
                                  static_cast<float>(local / n.length));
    // The output moves a fraction k towards each new noise value, so a small k sounds duller.
    // Explosion slides k from 0.5 to 0.03 and darkens as it fades.
    low += k * (NextNoise(x) - low);
    const double edge = std::min({1.0, local / 0.001, (n.length - local) / 0.004});
    sig.s[i] += static_cast<float>(n.amp * std::max(0.0, edge) * std::exp(-n.decay * local) * low);
  }
}

// Scales the signal so its loudest sample sits at `peak` of full scale.
PcmBuffer ToPcm(const Signal& sig, float peak) {
  float loudest = 0;
  for (float v : sig.s) loudest = std::max(loudest, std::fabs(v));
  // Silence keeps a gain of 0 instead of dividing by zero. With a loudest sample of 1.25 and a
  // peak of 0.45 the gain is 0.36, and that sample becomes 14745.
  const float gain = loudest > 0 ? peak / loudest : 0.0f;
  PcmBuffer pcm;
  pcm.sampleRate = sig.rate;
  pcm.samples.reserve(sig.s.size());
  for (float v : sig.s) pcm.samples.push_back(static_cast<int16_t>(std::lround(engine::Clamp(v * gain, -1.0f, 1.0f) * 32767.0f)));
  return pcm;
}

// Note 69 is A at 440 Hz and 12 notes double the pitch, so 57 is 220 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A steady pitch whose last 30% fades out: a 0.16 s note starts fading at 0.112 s.
void AddNote(Signal& sig, double start, double length, int note, float amp, Wave wave, double decay) {
  AddTone(sig, {start, length, MidiHz(note), MidiHz(note), amp, decay, 0.005, length * 0.3, wave});
}

}  // namespace

PcmBuffer Shot() {
  Signal sig(kEffectRate, 0.030);
  AddNoise(sig, {0, 0.030, 0.8f, 120, 0.6, 0.15, 7});
  AddTone(sig, {0, 0.030, 1800, 700, 0.5f, 90});
  return ToPcm(sig, 0.45f);
}

PcmBuffer Hit(int sizeClass) {
  const int size = engine::Clamp(sizeClass, 0, kHitVariants - 1);
  // Each size lowers the pitch by a factor of 1.35: about 1500, 1111, 823 and 610 Hz.
  const double hz = 1500.0 / std::pow(1.35, size);
  Signal sig(kEffectRate, 0.040);
  AddTone(sig, {0, 0.040, hz, hz * 0.8, 0.7f, 80, 0.001});
  AddNoise(sig, {0, 0.012, 0.3f, 200, 0.8, 0.4, 11u + static_cast<uint32_t>(size)});
  return ToPcm(sig, 0.4f);
}

PcmBuffer Explosion() {
  Signal sig(kEffectRate, 0.250);
  AddNoise(sig, {0, 0.250, 0.9f, 12, 0.5, 0.03, 23});
  AddTone(sig, {0, 0.250, 90, 38, 0.8f, 10, 0.003, 0.02});
  return ToPcm(sig, 0.6f);
}

PcmBuffer Star() {
  Signal sig(kEffectRate, 0.380);
  for (auto [start, note] : {std::pair{0.0, 88}, std::pair{0.09, 95}}) {  // E6 then B6
    AddTone(sig, {start, 0.29, MidiHz(note), MidiHz(note), 0.6f, 9});
    // A quieter overtone an octave up that dies away sooner, so the chime starts bright and
    // mellows.
    AddTone(sig, {start, 0.20, MidiHz(note) * 2, MidiHz(note) * 2, 0.15f, 16});
  }
  return ToPcm(sig, 0.4f);
}

PcmBuffer Button() {
  Signal sig(kEffectRate, 0.060);
  AddTone(sig, {0, 0.060, 950, 420, 0.8f, 45, 0.001, 0.01});
  return ToPcm(sig, 0.4f);
}

PcmBuffer LevelComplete() {
  Signal sig(kEffectRate, 0.720);
  const int notes[] = {72, 76, 79, 84};  // C E G C, rising
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.11 s apart but last 0.16 s, so they overlap; the last runs from 0.33 s to
    // exactly the 0.72 s end.
    const double start = i * 0.11, length = i == 3 ? 0.39 : 0.16;
    AddNote(sig, start, length, notes[i], 0.5f, Wave::Triangle, 5);
    AddNote(sig, start, length, notes[i] + 12, 0.12f, Wave::Sine, 8);
  }
  return ToPcm(sig, 0.5f);
}

PcmBuffer GameOver() {
  Signal sig(kEffectRate, 0.800);
  AddNote(sig, 0.00, 0.32, 67, 0.5f, Wave::Triangle, 3);  // G4
  AddNote(sig, 0.30, 0.50, 64, 0.5f, Wave::Triangle, 3);  // E4, a minor third down
  return ToPcm(sig, 0.5f);
}

PcmBuffer BossRotor() {
  // One second holds whole cycles of every part (all whole hertz), so the loop point
  // is seamless; the rough upper partials stand in for noise, which would not loop.
  Signal sig(kEffectRate, 1.0);
  const int hum = 55, chop = 12;
  const int grit[] = {233, 377, 610};
  for (size_t i = 0; i < sig.s.size(); ++i) {
    const double t = static_cast<double>(i) / sig.rate;
    // Swings between 0 and 1 twelve times a second. Squaring it below narrows the pulses, and the
    // 0.35 floor keeps the hum from dropping out between them.
    const double blade = 0.5 + 0.5 * std::cos(kTau * chop * t);
    double v = 0.25 * WaveAt(Wave::Triangle, hum * t) + 0.3 * std::sin(kTau * hum * 2 * t);
    for (int hz : grit) v += 0.05 * std::sin(kTau * hz * t);
    sig.s[i] = static_cast<float>(v * (0.35 + 0.65 * blade * blade));
  }
  return ToPcm(sig, 0.35f);
}

PcmBuffer Music(MusicStyle style) {
  struct Chord { int root; bool minor; };
  const Chord calm[] = {{57, true}, {53, false}, {48, false}, {55, false}};  // Am F C G
  const Chord tense[] = {{57, true}, {57, true}, {53, false}, {52, false}};  // Am Am F E
  const Chord* chords = style == MusicStyle::Boss ? tense : calm;
  const double bpm = style == MusicStyle::Home ? 96 : style == MusicStyle::Game ? 120 : 140;
  const Wave lead = style == MusicStyle::Home ? Wave::Sine : Wave::Triangle;
  // Half a beat in seconds: 0.25 at 120 bpm, so the 32 steps of four bars last 8 s.
  const double eighth = 30.0 / bpm;
  // Chord-tone steps per bar: 0 root, 1 third, 2 fifth, 3 octave.
  const int pattern[8] = {0, 1, 2, 1, 3, 2, 1, 2};

  Signal sig(kMusicRate, 4 * 8 * eighth);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord c = chords[bar];
    const int tones[4] = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7, c.root + 12};
    for (int step = 0; step < 8; ++step) {
      const double at = (bar * 8 + step) * eighth;
      // For root 57 minor the tones are 57, 60, 64 and 69; step 4 picks the octave, 69, and plays
      // it as 81.
      AddNote(sig, at, eighth * 0.95, tones[pattern[step]] + 12, 0.35f, lead, 4);
      // Bass falls on even steps and lasts just under two, ending before the next bass note and,
      // in the last bar, before the loop point.
      if (step % 2 == 0) AddNote(sig, at, eighth * 1.9, c.root - 12, 0.45f, Wave::Sine, 2);
      if (step % 2 == 1) AddNoise(sig, {at, 0.04, 0.08f, 60, 0.9, 0.9, 41u + static_cast<uint32_t>(step)});
    }
  }
  return ToPcm(sig, 0.5f);
}

}  // namespace platform::synth
