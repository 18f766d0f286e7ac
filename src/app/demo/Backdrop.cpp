/*
 * Paints the scene's background from back to front over whatever the main camera shows: sky, glow,
 * far ridge, near ridge, ground, then marks on the ground. Without a main camera it draws nothing.
 * Heights hang on kGroundTop, while widths follow the view.
 */
#include "app/demo/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "app/demo/DemoLayout.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/Palette.h"

namespace app::demo {

using engine::Color;
using engine::Rect;
using engine::Vec2;

void Backdrop::Draw(render::DrawPass& w) const {
  render::Camera* cam = render::Camera::main();
  if (!cam) return;
  const Rect v = cam->viewRect();
  w.FillGradient(v, Color::Hex(0xFF9E6B), Color::Hex(0x3B2A5C));
  // The glow spans 1 to 6 units above the ground, so the ridges drawn next cover its lower part.
  w.DrawSprite(FindSprite(render::sprites::kGlow), {v.x + v.w * 0.55f, kGroundTop + 1.0f, 5, 5}, Color::Hex(0xFFE082, 0.8f));
  // This ridge's top stays between -2.92 and -1.72 and the nearer one's never passes -3.56, so the
  // far ridge always shows above it.
  Ridge(w, v, kGroundTop + 3.2f, 1.6f, 0.9f, Color::Hex(0x7B4E7E));
  Ridge(w, v, kGroundTop + 1.6f, 1.3f, 1.7f, Color::Hex(0x5A3663));
  w.FillGradient({v.x, v.y, v.w, kGroundTop - v.y}, Color::Hex(0xC9773F), Color::Hex(0xE8A15C));
  w.FillRect({v.x, kGroundTop - 0.06f, v.w, 0.12f}, render::palette::kInk);
  // The marks lie 0.6, 0.95 and 1.3 below the ground's top in turn, so they don't form one line.
  for (int i = 0; i < 14; ++i) {
    const float x = v.x + v.w * (static_cast<float>(i) + 0.3f) / 14.0f;
    w.FillRect({x, kGroundTop - 0.6f - 0.35f * static_cast<float>(i % 3), 0.35f, 0.08f}, Color::Hex(0xB5652F));
  }
}

// Flat-topped mesas from a few sines: deterministic and cheap.
void Backdrop::Ridge(render::DrawPass& w, Rect v, float base, float height, float seed, Color c) const {
  // Each step is a quad of two triangles from the ridge line down to the ground: 48 steps make 288
  // vertices. Neighbours compute their shared edge alike, which leaves no gaps.
  constexpr int kSteps = 48;
  auto top = [&](float x) {
    float h = 0.55f + 0.3f * std::sin(x * 0.9f + seed) + 0.2f * std::sin(x * 2.3f + seed * 3);
    h = std::min(h, 0.8f);  // the flat tops
    return base + height * h;
  };
  triangles_.clear();
  for (int i = 0; i < kSteps; ++i) {
    const float x0 = v.x + v.w * static_cast<float>(i) / kSteps, x1 = v.x + v.w * static_cast<float>(i + 1) / kSteps;
    const Vec2 a{x0, top(x0)}, b{x1, top(x1)}, c0{x1, kGroundTop}, d{x0, kGroundTop};
    for (Vec2 p : {a, b, c0, a, c0, d}) triangles_.push_back({p, {0.5f, 0.5f}, c});
  }
  w.DrawTriangles(FindSprite(render::sprites::kWhite), triangles_.data(), triangles_.size());
}

}  // namespace app::demo
