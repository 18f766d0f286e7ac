/*
 * Fits a sprite to its object: picks the world size, places the pivot on the object's origin and
 * hands the rectangle to the draw pass.
 */
#include "render/SpriteRenderer.h"

#include "engine/Transform.h"
#include "render/DrawPass.h"
#include "render/SpriteAtlas.h"

namespace render {

engine::Vec2 SpriteRenderer::drawSize() const {
  // One non-zero component is enough to override: {3, 0} is used as it stands.
  if (size.x != 0 || size.y != 0) return size;
  return SpriteAtlas::Default().Info(sprite).nativeSize();
}

void SpriteRenderer::Draw(DrawPass& world) const {
  const SpriteInfo& info = world.atlas().Info(sprite);
  engine::Vec2 s = (size.x != 0 || size.y != 0) ? size : info.nativeSize();
  engine::Vec2 pivot = info.options.pivot;
  // A 2 x 1 size with pivot {0.5, 0.5} gives x = -1, y = -0.5.
  engine::Rect rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  if (sliced) world.DrawSliced(sprite, rect, color, 1.0f / info.options.pixelsPerUnit, transform().LocalToWorld());
  else world.DrawSprite(sprite, rect, color, transform().LocalToWorld(), flipX, flipY);
}

}  // namespace render
