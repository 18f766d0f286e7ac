#pragma once
// Position, rotation (degrees about z) and scale of a GameObject relative to its parent.
// World values are derived from the parent chain on demand; nothing is cached, so a
// parent move is seen by every child at once.
#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float deg) { localRotation_ = deg; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }

  Vec2 position() const;
  void SetPosition(Vec2 world);
  float rotation() const;
  void SetRotation(float worldDeg);
  Vec2 lossyScale() const;

  void Translate(Vec2 delta) { SetPosition(position() + delta); }
  Affine2 LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  // Unit vector of the local y axis in world space ("up" for bullets and barrels).
  Vec2 up() const;

 private:
  GameObject& owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
};

}  // namespace engine
