/*
 * Each LateUpdate tests the column's screen rectangle against the tagged bombs and, in an active
 * boss level, the boss, then steps the group's alpha towards faded or opaque. SomethingUnder
 * gathers the candidates and stops at the first hit, while Under projects a candidate's collider
 * through the main camera.
 */
#include "game/menus/PowerupColumnFade.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/session/GameManager.h"
#include "game/session/Tags.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "render/Camera.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

// The screen rectangle of a world box.
engine::Rect OnScreen(const render::Camera& camera, engine::Vec2 centre, engine::Vec2 half) {
  // Opposite corners may come out in either order on screen; the minimum and absolute difference
  // keep width and height positive.
  const engine::Vec2 a = camera.WorldToScreenPoint(centre - half), b = camera.WorldToScreenPoint(centre + half);
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Strict comparisons: rectangles that only share an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

bool PowerupColumnFade::Under(const engine::Rect& column, const engine::GameObject& thing) const {
  const render::Camera* camera = render::Camera::main();
  if (!camera || !thing.activeInHierarchy()) return false;
  const engine::Transform& t = thing.transform();
  const engine::Vec2 scale{std::fabs(t.lossyScale().x), std::fabs(t.lossyScale().y)};
  if (const auto* circle = thing.GetComponent<physics::CircleCollider2D>()) {
    // The larger axis scale sets the radius: 0.5 at scale (2, 3) gives 1.5, tested as a 3 by 3
    // box.
    const float r = circle->radius() * std::fmax(scale.x, scale.y);
    return Overlap(column, OnScreen(*camera, t.position() + circle->offset(), {r, r}));
  }
  if (const auto* box = thing.GetComponent<physics::BoxCollider2D>())
    return Overlap(column,
                   OnScreen(*camera, t.position() + box->offset(), engine::Vec2::Scale(box->size(), scale) * 0.5f));
  // An object with neither collider never fades the column.
  return false;
}

bool PowerupColumnFade::SomethingUnder() {
  const auto* rect = gameObject().GetComponent<ui::RectTransform>();
  if (!rect) return false;
  const engine::Rect column = rect->ScreenRect();
  for (const char* tag : {tags::kBomb, tags::kBossBomb}) {
    found_.clear();
    world().FindGameObjectsWithTag(tag, found_);
    for (const engine::GameObject* thing : found_)
      if (Under(column, *thing)) return true;
  }
  const GameManager* session = GameManager::Instance;
  if (!session || !session->_bossLevelActive) return false;
  // The search runs only while the reference is empty, so the boss is looked up once and then
  // reused.
  if (!boss_) boss_ = world().FindObjectOfType<EnemyHelicopterScript>();
  const EnemyHelicopterScript* boss = boss_.get();
  return boss && Under(column, boss->gameObject());
}

void PowerupColumnFade::LateUpdate() {
  ui::CanvasGroup* group = _group.get();
  if (!group) return;
  const float target = SomethingUnder() ? kFadedAlpha : 1.0f;
  // The full 0.65 range takes kFadeSeconds: a 0.03 s frame moves alpha by 0.65 * 0.03 / 0.15 =
  // 0.13.
  group->alpha =
      engine::MoveTowards(group->alpha, target, (1 - kFadedAlpha) * engine::Time::unscaledDeltaTime() / kFadeSeconds);
}

}  // namespace game
