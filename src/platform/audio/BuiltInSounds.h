#pragma once
// The names of the synthesised sounds and the table that makes them. Game code
// maps its own effect names onto these.
#include <string_view>
#include <vector>

#include "platform/audio/PcmBuffer.h"

namespace platform::sounds {

inline constexpr std::string_view kShot = "shot";
inline constexpr std::string_view kExplosion = "explosion";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kLevelComplete = "level_complete";
inline constexpr std::string_view kGameOver = "game_over";
inline constexpr std::string_view kBossRotor = "boss_rotor";
inline constexpr std::string_view kMusicHome = "music_home";
inline constexpr std::string_view kMusicGame = "music_game";
inline constexpr std::string_view kMusicBoss = "music_boss";

// "hit0" (smallest rock, highest tick) to "hit3"; other sizes are clamped.
std::string_view HitName(int sizeClass);

struct NamedSound {
  std::string_view name;
  PcmBuffer pcm;
};

std::vector<NamedSound> SynthesiseEffects();
std::vector<NamedSound> SynthesiseMusic();

}  // namespace platform::sounds
