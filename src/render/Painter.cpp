/*
 * Paints antialiased shapes on the CPU into a canvas of float colours with straight (not
 * premultiplied) alpha. Each drawing method passes Composite its bounds, a Paint, a function
 * giving coverage at a pixel centre, and one that classifies whole tiles to save per-pixel work.
 * Shapes supply signed distances, negative inside, which are turned into coverage. Calls blend
 * over what is already there, so their order matters.
 */
#include "render/Painter.h"

#include <algorithm>
#include <cmath>

namespace render {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// Coverage of a pixel by a shape from the signed distance at its centre: a one-pixel
// ramp across the edge, which is exact for straight edges and close for curves.
float Coverage(float d) { return engine::Clamp01(0.5f - d); }

// Eases in and out with flat ends: 0.25 gives 0.0625 * 2.5, about 0.16.
float Smooth(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

}  // namespace

Paint Paint::Solid(Color c) {
  Paint p;
  p.c0_ = c;
  return p;
}

Paint Paint::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.a_ = from;
  p.b_ = to;
  p.c0_ = fromColor;
  p.c1_ = toColor;
  return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.a_ = centre;
  // Keeps At from dividing by zero; a tiny radius shows the outer colour almost everywhere.
  p.radius_ = std::max(radius, 1e-3f);
  p.c0_ = inner;
  p.c1_ = outer;
  return p;
}

Color Paint::At(Vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return c0_;
    case Kind::Linear: {
      Vec2 d = b_ - a_;
      // Projects p onto the line from a_ to b_: from (0,0) to (10,0), the point (4,7) gives 40 /
      // 100 = 0.4. If the two ends coincide, t is 0 and the first colour is used.
      float t = Vec2::Dot(p - a_, d) / std::max(Vec2::Dot(d, d), 1e-6f);
      return Color::Lerp(c0_, c1_, engine::Clamp01(t));
    }
    case Kind::Radial:
      return Color::Lerp(c0_, c1_, engine::Clamp01((p - a_).Length() / radius_));
  }
  return c0_;
}

// The canvas is at least 1 by 1. pixels_ is sized from the clamped members, so width_ and height_
// must be declared before it.
Painter::Painter(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color{0, 0, 0, 0}) {}

// classify returns 0 to skip a tile, a positive value to use as coverage for all its pixels, or a
// negative one to ask coverage pixel by pixel. A classifier must return a negative value whenever
// coverage may vary inside the tile.
template <class CoverageFn, class ClassifyFn>
void Painter::Composite(Rect bounds, const Paint& p, CoverageFn&& coverage, ClassifyFn&& classify) {
  constexpr int kTile = 8;
  // Half the tile's diagonal, rounded up slightly to about 5.66, so the circle around the centre
  // holds every pixel.
  const float radius = kTile * 0.5f * 1.4143f;
  // One extra pixel on each side leaves room for the soft edge; the result is cut to the canvas.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
  int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      float tileCov = classify(Vec2{tx + kTile * 0.5f, ty + kTile * 0.5f}, radius);
      if (tileCov == 0) continue;
      for (int y = ty; y < std::min(ty + kTile, y1); ++y) {
        for (int x = tx; x < std::min(tx + kTile, x1); ++x) {
          Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
          float cov = tileCov > 0 ? tileCov : coverage(at);
          if (cov <= 0) continue;
          Color src = p.At(at);
          float sa = src.a * std::min(cov, 1.0f);
          Color& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
          // Source-over blending. White at 0.5 over opaque black gives alpha 1 and grey 0.5; over
          // a clear canvas keep is 0 and the source colour stays undimmed. Dividing by outA
          // returns to straight alpha, hence the skip when it is near zero.
          float outA = sa + dst.a * (1 - sa);
          if (outA <= 1e-6f) continue;
          float keep = dst.a * (1 - sa);
          dst = {(src.r * sa + dst.r * keep) / outA, (src.g * sa + dst.g * keep) / outA,
                 (src.b * sa + dst.b * keep) / outA, outA};
        }
      }
    }
  }
}

namespace {
// Signed distances are 1-Lipschitz, so a tile whose centre is farther than its radius
// from the edge is wholly inside or outside: 0 outside, 1 inside, -1 on the edge.
float TileSide(float d, float radius) {
  // The extra half pixel covers the antialiasing ramp, so with 8 pixel tiles a centre must be more
  // than about 6.16 from the edge to settle the whole tile.
  if (d > radius + 0.5f) return 0;
  if (d < -radius - 0.5f) return 1;
  return -1;
}
// For paints whose strength varies throughout, where no tile can be settled at once.
float PerPixel(Vec2, float) { return -1; }
}  // namespace

void Painter::Fill(const Shape& s, const Paint& p) {
  Composite(s.Bounds(), p, [&s](Vec2 at) { return Coverage(s.Distance(at)); },
            [&s](Vec2 c, float r) { return TileSide(s.Distance(c), r); });
}

// Multiplies the two coverages, so both edges stay soft. A tile is skipped when it lies outside
// either shape and solid only when inside both; the clip's distance is not computed once the shape
// has ruled the tile out.
void Painter::FillClipped(const Shape& s, const Paint& p, const Shape& clip) {
  Composite(s.Bounds(), p, [&](Vec2 at) { return Coverage(s.Distance(at)) * Coverage(clip.Distance(at)); },
            [&](Vec2 c, float r) {
              float a = TileSide(s.Distance(c), r), b = a == 0 ? 0 : TileSide(clip.Distance(c), r);
              return a == 0 || b == 0 ? 0.0f : (a == 1 && b == 1 ? 1.0f : -1.0f);
            });
}

// Covers a band centred on the shape's edge: thickness 4 reaches 2 pixels to each side, so the
// bounds grow by half the thickness. The folded distance still changes by at most one per pixel,
// which TileSide needs.
void Painter::Stroke(const Shape& s, float thickness, Color c) {
  float half = thickness * 0.5f;
  Rect b = s.Bounds();
  b = {b.x - half, b.y - half, b.w + thickness, b.h + thickness};
  Composite(b, Paint::Solid(c), [&](Vec2 at) { return Coverage(std::fabs(s.Distance(at)) - half); },
            [&](Vec2 ctr, float r) { return TileSide(std::fabs(s.Distance(ctr)) - half, r); });
}

void Painter::FillOutlined(const Shape& s, const Paint& p, float outline, Color outlineColor) {
  // The rim reaches one pixel under the fill so their soft edges do not leave a seam,
  // and translucent fills (panels) do not show the rim through them.
  Shape inner = s.Offset(-outline);
  Composite(s.Bounds(), Paint::Solid(outlineColor), [&](Vec2 at) {
    float d = s.Distance(at);
    return Coverage(d) * Coverage(-(d + outline - 1.0f));
  }, [&](Vec2 c, float r) {
    float d = s.Distance(c), a = TileSide(d, r), b = TileSide(-(d + outline - 1.0f), r);
    return a == 0 || b == 0 ? 0.0f : (a == 1 && b == 1 ? 1.0f : -1.0f);
  });
  Fill(inner, p);
}

// Fades white from the full alpha at the centre to nothing on the ellipse given by radii, which
// must not be zero.
void Painter::Highlight(const Shape& clip, Vec2 c, Vec2 radii, float alpha) {
  Rect b{c.x - radii.x, c.y - radii.y, radii.x * 2, radii.y * 2};
  Composite(b, Paint::Solid(Color{1, 1, 1, alpha}), [&](Vec2 at) {
    float t = Vec2{(at.x - c.x) / radii.x, (at.y - c.y) / radii.y}.Length();
    // The fade varies across each tile, so the classifier only skips tiles outside the clip and
    // never reports one as solid.
    return (1.0f - Smooth(t)) * Coverage(clip.Distance(at));
  }, [&](Vec2 ctr, float r) { return TileSide(clip.Distance(ctr), r) == 0 ? 0.0f : -1.0f; });
}

void Painter::Glow(Vec2 c, float radius, Color col) {
  Rect b{c.x - radius, c.y - radius, radius * 2, radius * 2};
  Composite(b, Paint::Solid(col), [&](Vec2 at) {
    float t = engine::Clamp01((at - c).Length() / radius);
    // Squared falloff: halfway out, a quarter of the colour's alpha is left.
    return (1 - t) * (1 - t);
  }, PerPixel);
}

// Coordinates outside the canvas read as transparent, so callers may sample past the edges.
Color Painter::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

}  // namespace render
