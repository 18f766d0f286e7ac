/*
 * Runs the Box2D simulation of a world and keeps flat lists of the bodies and colliders taking
 * part. A fixed step pushes component changes into Box2D, steps it, copies the results back and
 * only then delivers contacts. Components enter and leave the lists through Track and Untrack, and
 * find their simulation through a process-wide registry keyed by world address.
 */
#include "physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "physics/Box2DMath.h"
#include "physics/Collider2D.h"
#include "physics/ContactDispatcher.h"
#include "physics/Rigidbody2D.h"

namespace physics {

namespace {
// Few worlds exist at once (the host's, a test's), so a flat list is the cheapest map.
std::vector<std::pair<const engine::World*, PhysicsWorld2D*>>& Registry() {
  static std::vector<std::pair<const engine::World*, PhysicsWorld2D*>> list;
  return list;
}
}  // namespace

PhysicsWorld2D::PhysicsWorld2D(engine::World& world, engine::Vec2 gravity)
    : world_(world), contacts_(std::make_unique<ContactDispatcher>()), box2d_(std::make_unique<b2World>(ToB2(gravity))) {
  assert(!Of(world) && "one PhysicsWorld2D per World");
  box2d_->SetAllowSleeping(false);
  box2d_->SetContactListener(contacts_.get());
  bodies_.reserve(1024);
  colliders_.reserve(2048);
  Registry().emplace_back(&world, this);
  world_.AddSystem(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  world_.RemoveSystem(this);
  std::erase_if(Registry(), [this](const auto& e) { return e.second == this; });
  // Components may outlive us (the scene is torn down later): cut their links first.
  box2d_->SetContactListener(nullptr);
  // Forgetting clears a component's link without touching Box2D, so its own teardown later finds
  // no body and never reaches this destroyed world. The Box2D world itself is freed after this
  // destructor body, as a member.
  for (Collider2D* c : colliders_) c->Forget();
  for (Rigidbody2D* b : bodies_) b->ForgetBody();
  colliders_.clear();
  bodies_.clear();
}

PhysicsWorld2D* PhysicsWorld2D::Of(const engine::World& world) {
  for (const auto& [w, p] : Registry())
    if (w == &world) return p;
  return nullptr;
}

// Callers must handle null. The warning flag is shared by all worlds and owners, so only the first
// failure is logged.
PhysicsWorld2D* PhysicsWorld2D::Require(const engine::GameObject& owner) {
  PhysicsWorld2D* p = Of(owner.world());
  static bool warned = false;
  if (!p && !warned) {
    warned = true;
    engine::Log::Warning("{0}: this world has no PhysicsWorld2D; its physics stays off", owner.name());
  }
  return p;
}

engine::Vec2 PhysicsWorld2D::gravity() const { return FromB2(box2d_->GetGravity()); }

void PhysicsWorld2D::SetGravity(engine::Vec2 g) { box2d_->SetGravity(ToB2(g)); }

void PhysicsWorld2D::SetIterations(int velocityIterations, int positionIterations) {
  velocityIterations_ = std::max(1, velocityIterations);
  positionIterations_ = std::max(1, positionIterations);
}

void PhysicsWorld2D::FixedStep(float dt) {
  // No callbacks run until Dispatch, so the lists are stable while we walk them.
  for (Rigidbody2D* b : bodies_) b->PreStep(dt);
  for (Collider2D* c : colliders_) c->PreStep();
  box2d_->Step(dt, velocityIterations_, positionIterations_);
  for (Rigidbody2D* b : bodies_) b->PostStep();
  // Must stay last: callbacks see transforms already written back, and may destroy bodies, which
  // reorders the lists walked above.
  contacts_->Dispatch();
}

template <class T>
void PhysicsWorld2D::Add(std::vector<T*>& list, T* item) {
  item->slot_ = static_cast<int32_t>(list.size());
  list.push_back(item);
}

// Fills the gap with the last item, so order is not kept: removing A from A, B, C leaves C, B, and
// C's slot becomes 0. An item that is not listed has slot -1 and is ignored.
template <class T>
void PhysicsWorld2D::Remove(std::vector<T*>& list, T* item) {
  if (item->slot_ < 0) return;
  auto slot = static_cast<size_t>(item->slot_);
  assert(slot < list.size() && list[slot] == item);
  list[slot] = list.back();
  list[slot]->slot_ = static_cast<int32_t>(slot);
  list.pop_back();
  // Comes after the swap, because when the item is itself the last one the swap writes its slot
  // again.
  item->slot_ = -1;
}

void PhysicsWorld2D::Track(Rigidbody2D* b) { Add(bodies_, b); }
void PhysicsWorld2D::Untrack(Rigidbody2D* b) { Remove(bodies_, b); }
void PhysicsWorld2D::Track(Collider2D* c) { Add(colliders_, c); }
void PhysicsWorld2D::Untrack(Collider2D* c) { Remove(colliders_, c); }

}  // namespace physics
