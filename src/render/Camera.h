#pragma once
// Orthographic 2D camera. orthographicSize is half the visible world height; the width
// follows the screen's aspect. The view is centred on the object's position (camera
// rotation is not supported). Camera::main() is the first enabled camera.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace render {

class Camera : public engine::Behaviour {
 public:
  using Vec2 = engine::Vec2;

  float orthographicSize = 5;
  engine::Color backgroundColor = engine::Color::Hex(0x1B1B2F);

  static Camera* main();

  float aspect() const;       // screen width / height
  engine::Rect viewRect() const;  // visible world rectangle
  // Screen space: pixels, origin bottom-left, y up (see Screen.h).
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // World units to screen pixels and back, as an affine map.
  engine::Affine2 WorldToScreenMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace render
