#pragma once
// A rigid body for its object and every collider below it that has no closer body.
// The Box2D body exists while this behaviour is active and `simulated`; its settings
// and velocities are kept here while it does not, so a pooled object comes back as it
// left. Mass is set, not derived: it defaults to 1 whatever the colliders' size, and
// the colliders' densities only spread it for the rotational inertia.
// Angular values are in degrees (per second), like Transform rotation; torque is in
// Box2D units (N·m against radians).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class b2Body;

namespace physics {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : uint8_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

class Rigidbody2D final : public engine::Behaviour {
 public:
  RigidbodyType2D bodyType() const { return state_.type; }
  void SetBodyType(RigidbodyType2D type);

  engine::Vec2 velocity() const;
  void SetVelocity(engine::Vec2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return state_.gravityScale; }
  void SetGravityScale(float scale);
  float linearDamping() const { return state_.linearDamping; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return state_.angularDamping; }
  void SetAngularDamping(float damping);
  float mass() const { return state_.mass; }
  void SetMass(float mass);

  RigidbodyConstraints2D constraints() const { return state_.constraints; }
  void SetConstraints(RigidbodyConstraints2D c);
  // A body that is not simulated leaves the world: no motion, no contacts.
  bool simulated() const { return state_.simulated; }
  void SetSimulated(bool on);

  // Pose of the body (the transform's after each step).
  engine::Vec2 position() const;
  float rotation() const;  // degrees

  // Forces act during the next step; impulses change the velocity at once. Both
  // are ignored by kinematic and static bodies.
  void AddForce(engine::Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `target` during the next step, sweeping through what lies
  // between (contacts are reported), then restores its velocity.
  void MovePosition(engine::Vec2 target);

  // True while the Box2D body exists.
  bool inSimulation() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  friend class Collider2D;

  struct State {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    engine::Vec2 velocity{};
    float angularVelocity = 0;  // radians per second, as Box2D keeps it
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float mass = 1;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool simulated = true;
  };

  void CreateBody();
  void DestroyBody();
  // Drops the Box2D body without touching it (the Box2D world is going away).
  void ForgetBody();
  // Attaches every active collider of the subtree whose closest body is this one.
  void AdoptColliders(engine::GameObject& node);
  // Box2D recomputes mass from densities whenever fixtures or flags change; this puts
  // the set mass back, scaling the inertia with it.
  void ApplyMass();
  void ApplyConstraints();
  void PreStep(float dt);
  void PostStep();
  void RememberTransform();

  State state_;
  b2Body* body_ = nullptr;
  PhysicsWorld2D* physics_ = nullptr;
  int32_t slot_ = -1;
  engine::Vec2 lastPosition_{};
  float lastRotation_ = 0;
  engine::Vec2 preStepPosition_{};
  engine::Vec2 moveTarget_{};
  engine::Vec2 velocityBeforeMove_{};
  bool moving_ = false;
};

}  // namespace physics
