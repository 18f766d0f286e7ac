#pragma once
// The 2D physics simulation of one engine::World, built on Box2D 2.4. One world unit
// of the play area is one Box2D metre. The World steps it in every fixed step, after
// all FixedUpdate calls, with the fixed delta, so a time scale of 0 stops physics.
//
// Each step:
//   1. bodies whose transform was moved by code since the last step are teleported
//      there; colliders whose scale or offset changed are reshaped in place;
//   2. Box2D steps;
//   3. dynamic and kinematic bodies write their position and rotation back to their
//      transforms;
//   4. trigger contacts are delivered (see the rules below).
//
// Contact rules (Box2D's, made explicit):
//   - A pair is reported only when at least one of its bodies is dynamic. A trigger
//     on a kinematic body (or a static collider) touching another kinematic or
//     static body reports nothing; give the moving one a dynamic body with gravity
//     scale 0 when it must see such triggers (e.g. a bullet entering a static zone).
//   - Sleeping is switched off, because a trigger never wakes a sleeping body and a
//     resting rock would stop reporting contacts.
//   - Only pairs with at least one trigger are delivered (OnTriggerEnter2D / Stay2D /
//     Exit2D); solid pairs collide and bounce but raise no callbacks.
//   - Callbacks run after the step, never inside Box2D, and go to every Behaviour of
//     the object that carries each collider (enabled or not), with the other
//     collider's object as `other`. Enter reaches both sides even when the first
//     side's callback deactivates the second.
//   - Stay is delivered on every step after the step of Enter while the pair touches.
//   - Deactivating an object, disabling its collider or body, or clearing
//     `simulated` ends its contacts: both sides get Exit (in the same dispatch when it
//     happens inside a callback, else after the next step).
//   - Destroying an object ends its contacts without Exit: there is no object left to
//     pass as `other`. The survivor simply gets no further Stay.
//   - Box2D moves a body at most 2 units per step (100 units/s at 0.02 s steps).
//
// Lifetime: create it after the World and destroy it before; components created
// while no PhysicsWorld2D exists for their World stay out of the simulation.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldSystem.h"

class b2World;

namespace engine {
class GameObject;
class World;
}

namespace physics {

class Collider2D;
class ContactDispatcher;
class Rigidbody2D;

class PhysicsWorld2D final : public engine::WorldSystem {
 public:
  explicit PhysicsWorld2D(engine::World& world, engine::Vec2 gravity = {0.0f, -9.81f});
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // The simulation registered for a world, or null (a service locator keyed by world).
  static PhysicsWorld2D* Of(const engine::World& world);
  // Of(owner's world), with a one-time warning when there is none.
  static PhysicsWorld2D* Require(const engine::GameObject& owner);

  engine::World& world() const { return world_; }
  engine::Vec2 gravity() const;
  void SetGravity(engine::Vec2 g);
  // Solver iterations per step (8 and 3 by default).
  void SetIterations(int velocityIterations, int positionIterations);

  void FixedStep(float dt) override;

  // The underlying Box2D world, for the physics layer and its tests.
  b2World& box2d() { return *box2d_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  void Track(Rigidbody2D* b);
  void Untrack(Rigidbody2D* b);
  void Track(Collider2D* c);
  void Untrack(Collider2D* c);
  template <class T>
  static void Add(std::vector<T*>& list, T* item);
  template <class T>
  static void Remove(std::vector<T*>& list, T* item);

  engine::World& world_;
  std::unique_ptr<ContactDispatcher> contacts_;
  std::unique_ptr<b2World> box2d_;
  // Components that currently own Box2D objects; each knows its slot for O(1) removal.
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
};

}  // namespace physics
