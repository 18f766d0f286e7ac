#pragma once
// Base of the 2D colliders: one Box2D fixture while the collider is active. The
// fixture joins the closest Rigidbody2D on this object or a parent; a collider with
// no body above it gets a static body of its own that follows its transform.
// Shapes follow the object's lossy scale and their placement under the body; size
// and offset changes reshape the fixture in place, so running contacts go on.
// Changing the trigger flag rebuilds the fixture, which ends and restarts its
// contacts; material, density and filter change in place.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace physics {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public engine::Behaviour {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);
  engine::Vec2 offset() const { return offset_; }
  void SetOffset(engine::Vec2 offset);
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial2D& m);
  float density() const { return density_; }
  void SetDensity(float density);
  // Box2D collision filter: two colliders meet when each one's category is in the
  // other's mask. Everything meets everything by default.
  uint16_t categoryBits() const { return categoryBits_; }
  uint16_t maskBits() const { return maskBits_; }
  void SetFilter(uint16_t categoryBits, uint16_t maskBits);

  // The body this collider belongs to, or null for a collider with its own static body.
  Rigidbody2D* attachedRigidbody() const;
  // True while the Box2D fixture exists.
  bool inSimulation() const { return fixture_ != nullptr; }
  // Unique per collider for the whole run; contact pairs are keyed by it.
  uint32_t id() const { return id_; }

 protected:
  enum class ShapeKind { Circle, Box };
  explicit Collider2D(ShapeKind kind);

  // Writes the shape into `shape` (of this collider's kind) in the body's frame;
  // `toBody` maps the collider object's local space into that frame.
  virtual void FitShape(b2Shape& shape, const engine::Affine2& toBody) const = 0;
  // Subclasses call this when their size changes.
  void Reshape();
  // A shape's centre, and a half extent or radius of the shape at that centre, in the
  // body's frame as Box2D may take them: within PhysicsLimits::kMaxShape (reported when
  // not), extents at least kMinExtent and PhysicsLimits::kMinExtentPerDistance of the
  // centre's distance.
  engine::Vec2 ShapeCentre(engine::Vec2 centre) const;
  float ShapeExtent(float extent, engine::Vec2 centre, std::string_view what) const;

  void OnEnable() override;
  void OnDisable() override;

  // Smallest extent given to Box2D, so a collider scaled to 0 by a tween stays valid.
  static constexpr float kMinExtent = 0.001f;

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;

  // Joins the simulation on its body (or its own static body).
  void Bind();
  void Unbind();
  void Rebuild();
  void AttachTo(b2Body& body, Rigidbody2D* rb);
  // The fixture was destroyed together with its body.
  void Forget();
  engine::Affine2 PlacementUnder(const engine::GameObject& bodyObject) const;
  void PreStep();

  ShapeKind kind_;
  uint32_t id_;
  bool isTrigger_ = false;
  engine::Vec2 offset_{};
  PhysicsMaterial2D material_{};
  float density_ = 1.0f;
  uint16_t categoryBits_ = 0x0001;
  uint16_t maskBits_ = 0xFFFF;

  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  Rigidbody2D* rb_ = nullptr;
  PhysicsWorld2D* physics_ = nullptr;
  int32_t slot_ = -1;
  engine::Affine2 placement_{};
  engine::Vec2 lastPosition_{};
  float lastRotation_ = 0;
};

}  // namespace physics
