#include "app/demo/RockBounce.h"

#include <cmath>

#include "app/demo/DemoLayout.h"
#include "engine/GameObject.h"
#include "physics/Rigidbody2D.h"

namespace app::demo {

namespace {
constexpr float kGravity = 9.81f;
}

void RockBounce::Awake() { body_ = gameObject().GetComponent<physics::Rigidbody2D>(); }

void RockBounce::FixedUpdate() {
  physics::Rigidbody2D* body = body_.get();
  if (!body || !body->inSimulation()) return;
  engine::Vec2 v = body->velocity();
  const float y = body->position().y;
  bool changed = false;
  if (y < kGroundTop + radius + 0.05f && std::fabs(v.y) < 2.0f) {
    v.y = kick;
    changed = true;
  }
  // The speed that would carry the rock from here to the ceiling, and no more.
  const float room = kRockCeiling - radius - y;
  const float most = std::sqrt(2 * kGravity * std::fmax(room, 0.0f));
  if (v.y > most) {
    v.y = most;
    changed = true;
  }
  if (changed) body->SetVelocity(v);
}

}  // namespace app::demo
