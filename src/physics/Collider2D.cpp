/*
 * Keeps one Box2D fixture in step with a collider's settings and transform. Bind finds the body, a
 * parent's or a static one of its own, and AttachTo creates the fixture there; Unbind removes
 * both. Setters store the value first and touch Box2D only while a fixture exists, so a collider
 * outside the simulation picks its settings up at the next AttachTo. PreStep compares transforms
 * with the last ones applied and passes on changes that no setter reported.
 */
#include "physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "physics/Box2DMath.h"
#include "physics/PhysicsLimits.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"

namespace physics {

using engine::Affine2;

namespace {
uint32_t g_nextColliderId = 1;

// Exact comparison on purpose: unchanged transforms give identical values, and even a tiny change
// must reach the fixture.
bool SameAffine(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

Collider2D::Collider2D(ShapeKind kind) : kind_(kind), id_(g_nextColliderId++) {}

void Collider2D::OnEnable() { Bind(); }

void Collider2D::OnDisable() { Unbind(); }

// Searches the parents afresh on each call, whereas rb_ is the body the fixture was actually
// attached to.
Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

// ---------------------------------------------------------------- settings

void Collider2D::SetTrigger(bool on) {
  // Setting the same value must not rebuild, since that would end and restart running contacts.
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  Rebuild();
}

void Collider2D::SetOffset(engine::Vec2 offset) {
  offset_ = offset;
  Reshape();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& m) {
  material_ = m;
  if (!fixture_) return;
  // Contacts already running keep the values they were created with.
  fixture_->SetFriction(m.friction);
  fixture_->SetRestitution(m.bounciness);
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  if (!fixture_) return;
  fixture_->SetDensity(density);
  // Box2D does not update a body's mass when a fixture's density changes, so it is recomputed
  // here.
  if (rb_) rb_->ApplyMass();
}

void Collider2D::SetFilter(uint16_t categoryBits, uint16_t maskBits) {
  categoryBits_ = categoryBits;
  maskBits_ = maskBits;
  if (!fixture_) return;
  b2Filter filter;
  filter.categoryBits = categoryBits;
  filter.maskBits = maskBits;
  fixture_->SetFilterData(filter);  // Box2D ends pairs that no longer pass next step
}

// ---------------------------------------------------------------- binding

void Collider2D::Bind() {
  // Makes Bind usable for a rebuild too: any old fixture goes first, so a collider never has two.
  Unbind();
  physics_ = PhysicsWorld2D::Require(gameObject());
  if (!physics_) return;
  if (Rigidbody2D* rb = attachedRigidbody()) {
    // A body that is not in the simulation adopts its colliders when it joins.
    if (rb->body_) AttachTo(*rb->body_, rb);
    return;
  }
  const engine::Transform& t = transform();
  b2BodyDef def;
  def.type = b2_staticBody;
  const PhysicsLimits::Pose pose = PhysicsLimits::CheckedPose(t.position(), t.rotation(), gameObject());
  def.position = ToB2(pose.position);
  def.angle = pose.radians;
  ownBody_ = physics_->box2d().CreateBody(&def);
  // Keeps the transform's raw values, not the checked pose, because PreStep compares against the
  // raw ones.
  lastPosition_ = t.position();
  lastRotation_ = t.rotation();
  AttachTo(*ownBody_, nullptr);
}

void Collider2D::AttachTo(b2Body& body, Rigidbody2D* rb) {
  rb_ = rb;
  // Under its own static body the collider is the body object, so the placement holds only its
  // scale.
  placement_ = PlacementUnder(rb ? rb->gameObject() : gameObject());
  // Both shapes can live on the stack, as CreateFixture copies the one it is given.
  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = kind_ == ShapeKind::Circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
  FitShape(shape, placement_);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = density_;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = isTrigger_;
  def.filter.categoryBits = categoryBits_;
  def.filter.maskBits = maskBits_;
  // ContactDispatcher casts this back to the collider, so the fixture must be removed before the
  // collider is destroyed.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = body.CreateFixture(&def);
  physics_->Track(this);
  if (rb) rb->ApplyMass();
}

void Collider2D::Unbind() {
  if (!fixture_) return;
  physics_->Untrack(this);
  // Removing the fixture ends its contacts (EndContact for each touching pair).
  if (ownBody_) {
    // Destroying the body takes its fixture along. A shared body stays, and its mass is worked out
    // again without this fixture.
    physics_->box2d().DestroyBody(ownBody_);
  } else {
    fixture_->GetBody()->DestroyFixture(fixture_);
    if (rb_) rb_->ApplyMass();
  }
  Forget();
}

void Collider2D::Forget() {
  fixture_ = nullptr;
  ownBody_ = nullptr;
  rb_ = nullptr;
  slot_ = -1;
}

// With no fixture there is nothing to redo; the next Bind reads the new settings.
void Collider2D::Rebuild() {
  if (fixture_) Bind();
}

// ---------------------------------------------------------------- shape

Affine2 Collider2D::PlacementUnder(const engine::GameObject& bodyObject) const {
  // The Box2D body frame is the body object's position and rotation without its
  // scale, so the collider sits at (body scale) × (local chain from the body down).
  Affine2 chain;
  // Each step up puts the parent's transform on the left. With a body at scale 2 and a child at
  // local x 3, the result has x 6 and scale 2.
  for (const engine::GameObject* o = &gameObject(); o && o != &bodyObject; o = o->parent()) {
    const engine::Transform& t = o->transform();
    chain = Affine2::TRS(t.localPosition(), t.localRotation(), t.localScale()) * chain;
  }
  engine::Vec2 s = bodyObject.transform().lossyScale();
  return Affine2{s.x, 0, 0, s.y, 0, 0} * chain;
}

engine::Vec2 Collider2D::ShapeCentre(engine::Vec2 centre) const {
  return PhysicsLimits::Checked(centre, PhysicsLimits::kMaxShape, "collider offset", gameObject());
}

float Collider2D::ShapeExtent(float extent, engine::Vec2 centre, std::string_view what) const {
  // The floor grows with the distance from the body's origin and is at least 0.001, so a radius of
  // 0 at the origin becomes 0.001.
  const float least = std::max(kMinExtent, PhysicsLimits::kMinExtentPerDistance * std::hypot(centre.x, centre.y));
  return std::max(PhysicsLimits::Checked(extent, PhysicsLimits::kMaxShape, what, gameObject()), least);
}

void Collider2D::Reshape() {
  if (!fixture_) return;
  FitShape(*fixture_->GetShape(), placement_);
  // Setting the pose again refreshes the fixture's bounds in the broad phase.
  b2Body* body = fixture_->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
  if (rb_) rb_->ApplyMass();
}

void Collider2D::PreStep() {
  Affine2 p = PlacementUnder(rb_ ? rb_->gameObject() : gameObject());
  if (!SameAffine(p, placement_)) {
    // Must be stored before Reshape, which fits the shape from placement_.
    placement_ = p;
    Reshape();
  }
  // A fixture on a Rigidbody2D moves with that body; only a collider's own static body has to be
  // moved here.
  if (!ownBody_) return;
  const engine::Transform& t = transform();
  engine::Vec2 pos = t.position();
  float rot = t.rotation();
  // Compared separately because the placement under an own body holds no position or rotation, so
  // moving the object leaves it unchanged.
  if (pos != lastPosition_ || rot != lastRotation_) {
    const PhysicsLimits::Pose pose = PhysicsLimits::CheckedPose(pos, rot, gameObject());
    ownBody_->SetTransform(ToB2(pose.position), pose.radians);
    lastPosition_ = pos;
    lastRotation_ = rot;
  }
}

}  // namespace physics
