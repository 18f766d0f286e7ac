#pragma once
// Sound effects, looked up by the value's name.
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_AUDIO_TYPES(X) \
  X(Click, 0)                  \
  X(Gameover, 1)               \
  X(Jump, 2)                   \
  X(Helicopter, 3)             \
  X(TankFire, 4)               \
  X(BulletStrike, 5)           \
  X(Blast, 6)                  \
  X(EnemyHelicopter, 7)        \
  X(PowerupHelicopter, 8)      \
  X(CollectPowerup, 9)         \
  X(win, 10)                   \
  X(gameWin, 11)               \
  X(confetti, 12)              \
  X(applause, 13)

namespace game {

enum class AudioType : int32_t { VELTRAX_AUDIO_TYPES(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(AudioType, VELTRAX_AUDIO_TYPES)

// The value's name ("BulletStrike"), or an empty view for a value outside the enumeration.
constexpr std::string_view AudioTypeName(AudioType t) { return engine::EnumName(t, kAudioTypeNames); }

}  // namespace game
