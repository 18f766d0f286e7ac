/*
 * Derives world values by recursing up the parent chain, and turns world values back into local
 * ones against the parent's current state. Each query therefore costs more the deeper the object
 * sits.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalToWorld() const {
  Affine2 local = Affine2::TRS(localPosition_, localRotation_, localScale_);
  const Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
}

Vec2 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDeg) {
  const Transform* p = parent();
  localRotation_ = p ? worldDeg - p->rotation() : worldDeg;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled parent.
Vec2 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vec2::Scale(p->lossyScale(), localScale_) : localScale_;
}

// Rotates (0, 1) and leaves scale out, which keeps unit length: 90 degrees gives (-1, 0).
Vec2 Transform::up() const {
  float r = rotation() * kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

}  // namespace engine
