#pragma once

namespace physics {

// Surface response of a solid collider. Triggers ignore it. Box2D mixes two
// colliders' values per contact: friction as the geometric mean, bounciness as the
// larger of the two, so one bouncy rock bounces off any floor.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

}  // namespace physics
