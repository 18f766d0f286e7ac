#pragma once
#include "physics/Collider2D.h"

namespace physics {

// A circle; the radius scales with the larger axis of the object's scale.
class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(ShapeKind::Circle) {}
  explicit CircleCollider2D(float radius) : Collider2D(ShapeKind::Circle), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void FitShape(b2Shape& shape, const engine::Affine2& toBody) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace physics
