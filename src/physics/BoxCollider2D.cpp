/*
 * Turns a box's size, offset and placement into a Box2D polygon in the body's frame.
 */
#include "physics/BoxCollider2D.h"

#include <cmath>

#include "physics/Box2DMath.h"
#include "physics/PhysicsLimits.h"

namespace physics {

void BoxCollider2D::SetSize(engine::Vec2 s) {
  size_ = s;
  Reshape();
}

void BoxCollider2D::FitShape(b2Shape& shape, const engine::Affine2& toBody) const {
  auto& box = static_cast<b2PolygonShape&>(shape);
  const engine::Vec2 centre = ShapeCentre(toBody.Apply(offset()));
  // The length of (a, b) is the x scale: width 2 at scale 3 gives a half width of 3. fabs keeps a
  // negative size from giving a negative extent.
  const float hx = ShapeExtent(0.5f * std::fabs(size_.x) * std::hypot(toBody.a, toBody.b), centre, "BoxCollider2D size");
  const float hy = ShapeExtent(0.5f * std::fabs(size_.y) * std::hypot(toBody.c, toBody.d), centre, "BoxCollider2D size");
  box.SetAsBox(hx, hy, ToB2(centre),
               PhysicsLimits::Checked(std::atan2(toBody.b, toBody.a), PhysicsLimits::kMaxRotation,
                                      "BoxCollider2D rotation", gameObject()));
}

}  // namespace physics
