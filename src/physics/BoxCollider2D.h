#pragma once
#include "physics/Collider2D.h"

namespace physics {

// An axis-aligned box in the object's local space (it turns with the object).
class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(ShapeKind::Box) {}
  explicit BoxCollider2D(engine::Vec2 size) : Collider2D(ShapeKind::Box), size_(size) {}

  engine::Vec2 size() const { return size_; }
  void SetSize(engine::Vec2 s);

 protected:
  void FitShape(b2Shape& shape, const engine::Affine2& toBody) const override;

 private:
  engine::Vec2 size_{1.0f, 1.0f};
};

}  // namespace physics
