/*
 * Brings numbers into a symmetric range around zero. The vector and pose forms pass each component
 * through the float form, which clamps a stray value and reports the first offence of its kind.
 */
#include "physics/PhysicsLimits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/CrashReporter.h"
#include "engine/Format.h"
#include "engine/GameObject.h"

namespace physics {

namespace {
// A value that stays out of range would be reported every step; once per kind says it.
bool FirstReportOf(std::string_view what) {
  // One list for the whole process: after one object has triggered a kind, other objects with the
  // same kind are corrected without a report.
  static std::vector<std::string> reported;
  if (std::find(reported.begin(), reported.end(), what) != reported.end()) return false;
  reported.emplace_back(what);
  return true;
}
}  // namespace

float PhysicsLimits::Checked(float v, float limit, std::string_view what, const engine::GameObject& owner) {
  if (std::fabs(v) <= limit) return v;
  // NaN fails the comparison above, so it arrives here and becomes 0; an infinity clamps to the
  // limit of its sign.
  const float used = std::isnan(v) ? 0.0f : std::clamp(v, -limit, limit);
  if (FirstReportOf(what))
    engine::CrashReporter::Record(
        "physics", engine::Format("{0} of '{1}' is {2}, outside +-{3}; using {4}", what, owner.name(), v, limit, used));
  return used;
}

engine::Vec2 PhysicsLimits::Checked(engine::Vec2 v, float limit, std::string_view what,
                                    const engine::GameObject& owner) {
  return {Checked(v.x, limit, what, owner), Checked(v.y, limit, what, owner)};
}

PhysicsLimits::Pose PhysicsLimits::CheckedPose(engine::Vec2 position, float degrees, const engine::GameObject& owner) {
  return {Checked(position, kMaxPosition, "body position", owner),
          Checked(degrees, kMaxRotation, "body rotation", owner) * engine::kDeg2Rad};
}

}  // namespace physics
