/*
 * Places a trigger strip outside one edge of the camera's view and recycles the bullets and guided
 * missiles that enter it. Start sets position and size once, from the view at that moment.
 * OnTriggerEnter2D then tells projectiles apart by tag and calls Recycle on the matching
 * component.
 */
#include "game/tank/BulletRecycleZone.h"

#include "engine/GameObject.h"
#include "game/session/Tags.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/TankStyle.h"
#include "physics/BoxCollider2D.h"
#include "render/Camera.h"

namespace game {

void BulletRecycleZone::Start() {
  const render::Camera* cam = render::Camera::main();
  const engine::Rect view = cam ? cam->viewRect() : tank_style::kFallbackPlayArea;
  const float m = tank_style::kRecycleMargin, th = tank_style::kRecycleThickness;
  engine::Vec2 centre, size;
  switch (edge) {
    case Edge::Top:
      centre = {view.x + view.w * 0.5f, view.y + view.h + m + th * 0.5f};
      // The strip runs past the view by margin plus thickness at both ends, so it overlaps the
      // side strips and leaves no gap at the corners.
      size = {view.w + 2 * (m + th), th};
      break;
    case Edge::Left:
      centre = {view.x - m - th * 0.5f, view.y + view.h * 0.5f};
      size = {th, view.h + 2 * (m + th)};
      break;
    case Edge::Right:
      centre = {view.x + view.w + m + th * 0.5f, view.y + view.h * 0.5f};
      size = {th, view.h + 2 * (m + th)};
      break;
  }
  transform().SetPosition(centre);
  if (auto* box = gameObject().GetComponent<physics::BoxCollider2D>()) box->SetSize(size);
}

void BulletRecycleZone::OnTriggerEnter2D(engine::GameObject& other) {
  // Another contact may already have switched the projectile off; it is not recycled again.
  if (!other.activeInHierarchy()) return;
  if (other.CompareTag(tags::kMissile)) {
    if (auto* bullet = other.GetComponent<MissileBehaviour>()) bullet->Recycle();
  } else if (other.CompareTag(tags::kGuidedMissile)) {
    if (auto* guided = other.GetComponent<GuidedMissile>()) guided->Recycle();
  }
}

}  // namespace game
