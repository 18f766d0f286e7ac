#pragma once
// Draws a sprite at its object's world transform (position, rotation, scale).
#include "engine/Math.h"
#include "render/RenderComponent.h"
#include "render/Sprite.h"

namespace render {

class SpriteRenderer : public RenderComponent {
 public:
  Sprite sprite;
  engine::Color color{};
  // World size before the object's scale; zero means the sprite's native size
  // (pixels / pixelsPerUnit).
  engine::Vec2 size{};
  bool flipX = false, flipY = false;
  // Nine-slice by the sprite's borders (walls, bars), borders at their native world size.
  bool sliced = false;

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s, engine::Color c = {}, int order = 0, engine::Vec2 worldSize = {})
      : sprite(s), color(c), size(worldSize) {
    sortingOrder = order;
  }

  engine::Vec2 drawSize() const;
  void Draw(DrawPass& world) const override;
};

}  // namespace render
