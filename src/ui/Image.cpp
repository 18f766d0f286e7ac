/*
 * Turns an image's settings into draw calls, passing simple and sliced sprites on as rectangles
 * and cutting a filled one to a polygon of triangles.
 */
#include "ui/Image.h"

#include <array>

#include "render/DrawPass.h"
#include "render/SpriteAtlas.h"
#include "ui/RectTransform.h"

namespace ui {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite.valid()) return;
  const render::SpriteInfo& info = render::SpriteAtlas::Default().Info(sprite);
  // Collapsed anchors span nothing, so sizeDelta becomes the full size whatever the parent
  // measures.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {static_cast<float>(info.width), static_cast<float>(info.height)};
}

void Image::Draw(render::DrawPass& pass, const GraphicDraw& d) const {
  const engine::Color c = FinalColor(d.alpha);
  if (c.a <= 0) return;
  const render::Sprite s = activeSprite();
  switch (type) {
    case Type::Simple:
      pass.DrawSprite(s, d.rect, c, d.toScreen);
      return;
    case Type::Sliced:
      // A multiplier of 2 gives a scale of 0.5; zero or less falls back to 1, which avoids a
      // division by zero.
      pass.DrawSliced(s, d.rect, c, pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1, d.toScreen);
      return;
    case Type::Filled:
      break;
  }
  const FillPolygon poly = BuildFillPolygon(d.rect, fillSpec());
  if (poly.count < 3) return;
  // A fan around the first point; at most kMaxPoints - 2 triangles.
  std::array<render::PassVertex, 3 * (FillPolygon::kMaxPoints - 2)> v{};
  size_t n = 0;
  // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, nine vertices in all.
  for (int i = 1; i + 1 < poly.count; ++i)
    for (int k : {0, i, i + 1}) v[n++] = {poly.points[static_cast<size_t>(k)], poly.uv[static_cast<size_t>(k)], c};
  pass.DrawTriangles(s, v.data(), n, d.toScreen);
}

}  // namespace ui
