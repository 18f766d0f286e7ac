#pragma once
// The range of every number the physics layer hands Box2D. Box2D asserts, and so aborts
// the game, on a shape without area or a body whose pose or velocity is not finite, and
// a float far from the origin cannot resolve a small shape. Game code bounds what it
// loads; these checks are the last line: a value out of range is reported once per kind
// of value, naming the object and the value, and the nearest value in range is used
// (0 for NaN), so Box2D never sees it.
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace physics {

struct PhysicsLimits {
  // Collider offsets, half extents and radii in the body's frame (world units): at this
  // distance a float still resolves the smallest extent a collider gets.
  static constexpr float kMaxShape = 1000;
  // The least half extent (or radius) per unit of the shape's distance from the body's
  // origin. Box2D finds the rotational inertia about the body's centre by subtracting
  // squares of that distance, which a tiny shape far out loses to rounding (and then
  // asserts); at this ratio the shape's own share stays well above the rounding.
  static constexpr float kMinExtentPerDistance = 0.003f;
  // Body positions in world units (the play area is about 10 units tall).
  static constexpr float kMaxPosition = 1.0e5f;
  // Linear (units) and angular (radians) velocities per second.
  static constexpr float kMaxSpeed = 1.0e5f;
  // Rotations in degrees; a spinning body turns many times over a long run.
  static constexpr float kMaxRotation = 1.0e9f;
  // Forces, impulses and torques in Box2D units.
  static constexpr float kMaxForce = 1.0e7f;

  // `v` when it is within ±limit; otherwise the nearest value inside, after a report
  // of `what` (for example "collider offset") on `owner`.
  static float Checked(float v, float limit, std::string_view what, const engine::GameObject& owner);
  static engine::Vec2 Checked(engine::Vec2 v, float limit, std::string_view what, const engine::GameObject& owner);

  // A body's pose from its object's position and rotation (degrees), checked, with the
  // angle in radians as Box2D keeps it.
  struct Pose {
    engine::Vec2 position;
    float radians;
  };
  static Pose CheckedPose(engine::Vec2 position, float degrees, const engine::GameObject& owner);
};

}  // namespace physics
