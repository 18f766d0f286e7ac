/*
 * Turns JSON arrays into vectors and z rotations, checking each number it returns. VecValue and
 * ReadRotationZ pass their components through Component, which checks the type and then the range
 * with Bounded. ReadVec adds a fallback for an optional member. Failures throw a JsonError that
 * names the member.
 */
#include "game/progression/TankTableJson.h"

#include <cmath>
#include <string>

namespace game::tank_table {

namespace {
float Component(const platform::Json& array, size_t i, float limit, std::string_view name) {
  auto v = platform::json::As<float>(array.at(i));
  if (!v) throw platform::JsonError("member \"" + std::string(name) + "\" has a non-number component");
  return Bounded(*v, limit, name);
}
}  // namespace

// The limit itself is allowed: with a limit of 100, both 100 and -100 pass and 100.5 throws.
float Bounded(float value, float limit, std::string_view name) {
  // NaN fails the comparison too, for callers that did not come through As<float>.
  if (!(std::fabs(value) <= limit))
    throw platform::JsonError("member \"" + std::string(name) + "\" is " + std::to_string(value) + ", outside +-" +
                              std::to_string(static_cast<int>(limit)));
  return value;
}

engine::Vec2 VecValue(const platform::Json& value, std::string_view name) {
  // The third component is counted but never read, so [1, 2, 9] gives {1, 2}.
  if (!value.is_array() || value.size() < 2 || value.size() > 3)
    throw platform::JsonError("member \"" + std::string(name) + "\" is not a 2- or 3-vector");
  return {Component(value, 0, kMaxGeometry, name), Component(value, 1, kMaxGeometry, name)};
}

engine::Vec2 ReadVec(const platform::Json& object, std::string_view name, engine::Vec2 fallback) {
  const platform::Json* m = platform::json::Find(object, name);
  // Absent and null both mean the fallback; a value of the wrong shape still throws.
  if (!m || m->is_null()) return fallback;
  return VecValue(*m, name);
}

float ReadRotationZ(const platform::Json& object, std::string_view name) {
  const platform::Json* m = platform::json::Find(object, name);
  if (!m || m->is_null()) return 0;
  if (!m->is_array() || m->size() != 3)
    throw platform::JsonError("member \"" + std::string(name) + "\" is not an Euler triple");
  // Angles are not wrapped: [0, 0, 90] gives 90, while [0, 0, 450] throws.
  return Component(*m, 2, kMaxRotation, name);
}

}  // namespace game::tank_table
