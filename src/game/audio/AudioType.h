#pragma once
// Sound effects, looked up by the value's name.
#include <cstdint>
#include <string_view>

namespace game {

enum class AudioType : int32_t {
  Click = 0,
  Gameover = 1,
  Jump = 2,
  Helicopter = 3,
  TankFire = 4,
  BulletStrike = 5,
  Blast = 6,
  EnemyHelicopter = 7,
  PowerupHelicopter = 8,
  CollectPowerup = 9,
  win = 10,
  gameWin = 11,
  confetti = 12,
  applause = 13,
};

// The value's name ("BulletStrike"), or an empty view for a value outside the enumeration.
constexpr std::string_view AudioTypeName(AudioType t) {
  switch (t) {
    case AudioType::Click: return "Click";
    case AudioType::Gameover: return "Gameover";
    case AudioType::Jump: return "Jump";
    case AudioType::Helicopter: return "Helicopter";
    case AudioType::TankFire: return "TankFire";
    case AudioType::BulletStrike: return "BulletStrike";
    case AudioType::Blast: return "Blast";
    case AudioType::EnemyHelicopter: return "EnemyHelicopter";
    case AudioType::PowerupHelicopter: return "PowerupHelicopter";
    case AudioType::CollectPowerup: return "CollectPowerup";
    case AudioType::win: return "win";
    case AudioType::gameWin: return "gameWin";
    case AudioType::confetti: return "confetti";
    case AudioType::applause: return "applause";
  }
  return {};
}

}  // namespace game
