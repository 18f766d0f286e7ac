/*
 * Fits a Box2D circle to the radius, offset and placement.
 */
#include "physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "physics/Box2DMath.h"

namespace physics {

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  Reshape();
}

void CircleCollider2D::FitShape(b2Shape& shape, const engine::Affine2& toBody) const {
  auto& circle = static_cast<b2CircleShape&>(shape);
  // A circle cannot stretch, so the longer axis decides: radius 0.5 under scale (2, 3) becomes
  // 1.5, not an ellipse.
  float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
  const engine::Vec2 centre = ShapeCentre(toBody.Apply(offset()));
  circle.m_radius = ShapeExtent(radius_ * scale, centre, "CircleCollider2D radius");
  circle.m_p = ToB2(centre);
}

}  // namespace physics
