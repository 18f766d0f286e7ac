#pragma once
// Readers shared by the tank and skin tables: vectors are written [x, y] or [x, y, z]
// (z ignored; the play area is flat), Euler rotations [x, y, z] (only z is used).
#include <string_view>

#include "engine/Math.h"
#include "platform/json/Json.h"

namespace game::tank_table {

// One vector value; `name` labels errors.
engine::Vec2 VecValue(const platform::Json& value, std::string_view name);
engine::Vec2 ReadVec(const platform::Json& object, std::string_view name, engine::Vec2 fallback);
float ReadRotationZ(const platform::Json& object, std::string_view name);

}  // namespace game::tank_table
