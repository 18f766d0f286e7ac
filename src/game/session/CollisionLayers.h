#pragma once
// Collision filter categories of the play area. Bullets never meet bullets and rocks
// never meet rocks: no behaviour reacts to those pairs, and a full spread of bullets
// in flight (or a screen of rocks) would otherwise make Box2D track and report
// thousands of contacts that lead nowhere. Everything else keeps the default
// category, which meets all of these.
#include <cstdint>

namespace game::collision_layers {

inline constexpr uint16_t kDefault = 0x0001;
inline constexpr uint16_t kBullet = 0x0002;
inline constexpr uint16_t kRock = 0x0004;

inline constexpr uint16_t kBulletMask = static_cast<uint16_t>(0xFFFF & ~kBullet);
inline constexpr uint16_t kRockMask = static_cast<uint16_t>(0xFFFF & ~kRock);

}  // namespace game::collision_layers
