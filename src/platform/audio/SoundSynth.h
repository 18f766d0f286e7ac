#pragma once
// The game's sounds, made from tones and noise at start-up so none has to ship.
// Pure functions: the same call gives the same samples, and nothing needs a device.
// Every effect is short and soft, peaking well below full scale.
#include "platform/audio/PcmBuffer.h"

namespace platform::synth {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;
inline constexpr int kHitVariants = 4;

enum class MusicStyle { Home, Game, Boss };

PcmBuffer Shot();              // 30 ms filtered click
PcmBuffer Hit(int sizeClass);  // 40 ms tick; 0 is the smallest rock, highest pitch
PcmBuffer Explosion();         // 250 ms noise burst over a low thump
PcmBuffer Star();              // two-note chime
PcmBuffer Button();            // short pop
PcmBuffer LevelComplete();     // rising arpeggio
PcmBuffer GameOver();          // falling minor third
PcmBuffer BossRotor();         // rotor hum, loops without a seam
PcmBuffer Music(MusicStyle style);  // a few bars that loop without a seam

}  // namespace platform::synth
