/*
 * Tracks the enabled cameras in the order they were enabled and maps between world and screen.
 * Everything is derived on each call from the transform, orthographicSize and current screen size,
 * so nothing needs refreshing after a move or resize. Both point conversions share one matrix,
 * which keeps them inverse to each other.
 */
#include "render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Transform.h"
#include "render/Screen.h"

namespace render {

namespace {
// The pointers are not owned; each camera must leave the list before it dies.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
void Forget(Camera* c) {
  auto& v = Enabled();
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Camera* Camera::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Camera::OnEnable() {
  // Removing first prevents a duplicate entry; a camera enabled again goes to the back.
  Forget(this);
  Enabled().push_back(this);
}
void Camera::OnDisable() { Forget(this); }
void Camera::OnDestroy() { Forget(this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

engine::Rect Camera::viewRect() const {
  Vec2 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

engine::Affine2 Camera::WorldToScreenMatrix() const {
  // Pixels per world unit: a 1000-pixel height with size 5 gives 100. The floor avoids division by
  // zero.
  float scale = static_cast<float>(Screen::height()) / (2 * std::max(orthographicSize, 1e-4f));
  Vec2 c = transform().position();
  return {scale, 0, 0, scale, static_cast<float>(Screen::width()) * 0.5f - c.x * scale,
          static_cast<float>(Screen::height()) * 0.5f - c.y * scale};
}

engine::Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
engine::Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }

}  // namespace render
