#include "physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "physics/Box2DMath.h"

namespace physics {

void BoxCollider2D::SetSize(engine::Vec2 s) {
  size_ = s;
  Reshape();
}

void BoxCollider2D::FitShape(b2Shape& shape, const engine::Affine2& toBody) const {
  auto& box = static_cast<b2PolygonShape&>(shape);
  float hx = std::max(0.5f * std::fabs(size_.x) * std::hypot(toBody.a, toBody.b), kMinExtent);
  float hy = std::max(0.5f * std::fabs(size_.y) * std::hypot(toBody.c, toBody.d), kMinExtent);
  box.SetAsBox(hx, hy, ToB2(toBody.Apply(offset())), std::atan2(toBody.b, toBody.a));
}

}  // namespace physics
