#pragma once
// Readers shared by the tank and skin tables: vectors are written [x, y] or [x, y, z]
// (z ignored; the play area is flat), Euler rotations [x, y, z] (only z is used).
// Every number must be finite and within its bound, so nothing absurd reaches the
// transforms and the physics.
#include <string_view>

#include "engine/Math.h"
#include "platform/json/Json.h"

namespace game::tank_table {

// Placements, sizes and scales, in world units around the tank: the play area is about
// 10 units tall, so anything past this is a broken table.
inline constexpr float kMaxGeometry = 100;
// Euler angles in degrees.
inline constexpr float kMaxRotation = 360;
// Speeds in world units per second (a bullet flies at about 14).
inline constexpr float kMaxSpeed = 1000;

// `value` when it lies within ±limit; otherwise throws JsonError naming `name`.
float Bounded(float value, float limit, std::string_view name);

// One vector value; `name` labels errors.
engine::Vec2 VecValue(const platform::Json& value, std::string_view name);
engine::Vec2 ReadVec(const platform::Json& object, std::string_view name, engine::Vec2 fallback);
float ReadRotationZ(const platform::Json& object, std::string_view name);

}  // namespace game::tank_table
