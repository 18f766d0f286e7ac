/*
 * Ties a behaviour to a Box2D body that exists only while it is enabled and simulated. Setters
 * record into the stored state and, when there is a body, apply the value to it as well; creating
 * a body starts from that state, and destroying it saves the velocities back. Around each world
 * step, PreStep carries teleports, requested moves and axis locks into the body, and PostStep
 * undoes the temporary changes and writes the pose to the transform. Velocities and angles are in
 * radians on the Box2D side and in degrees outside.
 */
#include "physics/Rigidbody2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "physics/Box2DMath.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsLimits.h"
#include "physics/PhysicsWorld2D.h"

namespace physics {

using engine::kDeg2Rad;
using engine::kRad2Deg;
using engine::Vec2;

namespace {
b2BodyType ToBodyType(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::OnEnable() {
  if (state_.simulated) CreateBody();
}

void Rigidbody2D::OnDisable() { DestroyBody(); }

// Does nothing when a body already exists or the world has no simulation; in the second case the
// behaviour simply stays without a body, which the other methods allow for.
void Rigidbody2D::CreateBody() {
  if (body_) return;
  physics_ = PhysicsWorld2D::Require(gameObject());
  if (!physics_) return;
  const engine::Transform& t = transform();
  b2BodyDef def;
  def.type = ToBodyType(state_.type);
  const PhysicsLimits::Pose pose = PhysicsLimits::CheckedPose(t.position(), t.rotation(), gameObject());
  def.position = ToB2(pose.position);
  def.angle = pose.radians;
  def.linearVelocity = ToB2(state_.velocity);
  def.angularVelocity = state_.angularVelocity;
  def.linearDamping = state_.linearDamping;
  def.angularDamping = state_.angularDamping;
  def.gravityScale = state_.gravityScale;
  def.fixedRotation = HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezeRotation);
  def.allowSleep = false;
  // Lets code that holds only the Box2D body find its way back to this component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->box2d().CreateBody(&def);
  physics_->Track(this);
  // Without this the first PreStep would compare against old values and take the starting pose for
  // a teleport.
  RememberTransform();
  AdoptColliders(gameObject());
  // Comes after the colliders are attached, since the inertia is derived from their fixtures and
  // each added fixture can make Box2D recompute the mass.
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // The body holds the current velocities, changed by gravity and collisions; the stored ones may
  // date from the last setter call. Saving them lets CreateBody resume the motion.
  state_.velocity = FromB2(body_->GetLinearVelocity());
  state_.angularVelocity = body_->GetAngularVelocity();
  // Destroying the body frees its fixtures too, so each collider has to leave the world's list and
  // drop its link before that.
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    physics_->Untrack(c);
    c->Forget();
  }
  physics_->Untrack(this);
  // Ends the body's contacts: the dispatcher hears EndContact for each touching pair.
  physics_->box2d().DestroyBody(body_);
  body_ = nullptr;
  moving_ = false;
}

// Called when the world is torn down. The slot is reset so that a later Untrack is ignored, and
// the null body makes a later DestroyBody return at once.
void Rigidbody2D::ForgetBody() {
  body_ = nullptr;
  slot_ = -1;
  moving_ = false;
}

// Walks down from the body's own object and stops at inactive children and at those with a
// Rigidbody2D of their own, whose subtrees belong to that body. Colliders already bound here are
// skipped.
void Rigidbody2D::AdoptColliders(engine::GameObject& node) {
  for (const auto& comp : node.components())
    if (auto* c = engine::ComponentCast<Collider2D>(comp.get()); c && c->isActiveAndEnabled() && c->rb_ != this) c->Bind();
  for (const auto& child : node.children())
    if (child->activeInHierarchy() && !child->GetComponent<Rigidbody2D>()) AdoptColliders(*child);
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || state_.type != RigidbodyType2D::Dynamic) return;
  // Starts again from the fixtures' densities, then scales to the set mass. If the fixtures give
  // mass 4 and inertia 2 and the set mass is 1, the factor is 0.25 and the inertia becomes 0.5.
  // Without any fixture mass the factor is 1, which avoids dividing by zero.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float k = md.mass > 0 ? state_.mass / md.mass : 1.0f;
  md.mass = state_.mass;
  md.I *= k;
  body_->SetMassData(&md);
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  state_.type = type;
  if (!body_) return;
  body_->SetType(ToBodyType(type));
  // Changing the type makes Box2D recompute the mass from the densities, so the set mass has to be
  // put back.
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : state_.velocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  state_.velocity = PhysicsLimits::Checked(v, PhysicsLimits::kMaxSpeed, "body velocity", gameObject());
  if (body_) body_->SetLinearVelocity(ToB2(state_.velocity));
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : state_.angularVelocity) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Converted first, because the limit is in radians per second: 180 degrees per second is checked
  // as about 3.14.
  state_.angularVelocity =
      PhysicsLimits::Checked(degreesPerSecond * kDeg2Rad, PhysicsLimits::kMaxSpeed, "body angular velocity", gameObject());
  if (body_) body_->SetAngularVelocity(state_.angularVelocity);
}

void Rigidbody2D::SetGravityScale(float scale) {
  state_.gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
  state_.linearDamping = damping;
  if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  state_.angularDamping = damping;
  if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero, a negative mass or NaN leaves the previous mass in place.
  state_.mass = mass > 0 ? mass : state_.mass;
  ApplyMass();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  state_.constraints = c;
  if (!body_) return;
  bool freezeRotation = HasConstraint(c, RigidbodyConstraints2D::FreezeRotation);
  // Box2D resets the mass data when this flag changes, hence the ApplyMass; an unchanged flag
  // skips both.
  if (body_->IsFixedRotation() != freezeRotation) {
    body_->SetFixedRotation(freezeRotation);
    ApplyMass();
  }
  b2Vec2 v = body_->GetLinearVelocity();
  if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  body_->SetLinearVelocity(v);
}

void Rigidbody2D::SetSimulated(bool on) {
  if (state_.simulated == on) return;
  // On a disabled behaviour only the flag changes, and OnEnable reads it later.
  state_.simulated = on;
  if (!on)
    DestroyBody();
  else if (isActiveAndEnabled())
    CreateBody();
}

// While a body exists its pose is the answer, so a transform moved by code shows up here only
// after the next PreStep.
Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

// ---------------------------------------------------------------- forces and moves

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a body the force is dropped, not kept for later.
  if (!body_) return;
  force = PhysicsLimits::Checked(force, PhysicsLimits::kMaxForce, "body force", gameObject());
  if (mode == ForceMode2D::Force)
    body_->ApplyForceToCenter(ToB2(force), true);
  else
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  torque = PhysicsLimits::Checked(torque, PhysicsLimits::kMaxForce, "body torque", gameObject());
  if (mode == ForceMode2D::Force)
    body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
}

// Only notes the request; PreStep turns it into a velocity. A second call before the step replaces
// the first target.
void Rigidbody2D::MovePosition(Vec2 target) {
  moveTarget_ = target;
  moving_ = true;
}

// ---------------------------------------------------------------- step

void Rigidbody2D::RememberTransform() {
  const engine::Transform& t = transform();
  lastPosition_ = t.position();
  lastRotation_ = t.rotation();
}

void Rigidbody2D::PreStep(float dt) {
  // A transform moved by code since our last write is a teleport.
  const engine::Transform& t = transform();
  Vec2 p = t.position();
  float r = t.rotation();
  // Exact comparison works because RememberTransform reads the values back from the transform
  // itself, after any conversion it makes, rather than from the body.
  if (p != lastPosition_ || r != lastRotation_) {
    const PhysicsLimits::Pose pose = PhysicsLimits::CheckedPose(p, r, gameObject());
    body_->SetTransform(ToB2(pose.position), pose.radians);
    // Remembers the raw values, not the bounded pose. A static body is never written back by
    // PostStep, so an out-of-range transform would otherwise count as a new teleport on every
    // step.
    lastPosition_ = p;
    lastRotation_ = r;
  }
  if (moving_) {
    velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
    // The speed that covers the distance in one step: from x 1 to 1.5 in 0.02 s is 25 units per
    // second.
    body_->SetLinearVelocity(
        ToB2(PhysicsLimits::Checked((moveTarget_ - p) / dt, PhysicsLimits::kMaxSpeed, "body velocity", gameObject())));
  }
  // Box2D has no per-axis lock: hold the axis still around the step instead.
  if (HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionX) ||
      HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionY)) {
    // Taken after the teleport above, so code can still move a body along a locked axis.
    preStepPosition_ = FromB2(body_->GetPosition());
    b2Vec2 v = body_->GetLinearVelocity();
    if (HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body_->SetLinearVelocity(v);
  }
}

void Rigidbody2D::PostStep() {
  // A static body is not moved by the step, so its transform stays as code left it.
  if (state_.type == RigidbodyType2D::Static) return;
  if (moving_) {
    body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
    moving_ = false;
  }
  bool lockX = HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionX);
  bool lockY = HasConstraint(state_.constraints, RigidbodyConstraints2D::FreezePositionY);
  if (lockX || lockY) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    if (lockX) {
      p.x = preStepPosition_.x;
      v.x = 0;
    }
    if (lockY) {
      p.y = preStepPosition_.y;
      v.y = 0;
    }
    // Contacts can push a body along a locked axis during the step. The transform is reset only if
    // that happened, and the angle reached in the step is kept.
    if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
    body_->SetLinearVelocity(v);
  }
  engine::Transform& t = transform();
  t.SetPosition(FromB2(body_->GetPosition()));
  t.SetRotation(body_->GetAngle() * kRad2Deg);
  // Marks our own write as known, so the next PreStep does not treat it as a teleport.
  RememberTransform();
}

}  // namespace physics
