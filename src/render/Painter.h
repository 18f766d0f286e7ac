#pragma once
// Paints one sprite cell with anti-aliased shapes (analytic coverage from the shape's
// signed distance). Colours are straight alpha; compositing is "over".
#include <vector>

#include "engine/Math.h"
#include "render/Palette.h"
#include "render/Shape.h"

namespace render {

// How a shape is filled.
class Paint {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;
  static Paint Solid(Color c);
  static Paint Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
  Color At(Vec2 p) const;

 private:
  enum class Kind { Solid, Linear, Radial } kind_ = Kind::Solid;
  Vec2 a_{}, b_{};
  float radius_ = 1;
  Color c0_{}, c1_{};
};

class Painter {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;

  Painter(int width, int height);  // transparent canvas
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  Vec2 centre() const { return size() * 0.5f; }
  // The standard outline for a sprite of this cell, ART's 6 px at the reference size
  // scaled by how large the cell is drawn; `scale` is the ratio cell px / screen px.
  float Outline(float scale = 1.0f) const { return palette::kOutlinePx * scale; }

  void Fill(const Shape& s, const Paint& p);
  void Fill(const Shape& s, Color c) { Fill(s, Paint::Solid(c)); }
  // Only where `clip` covers (highlights and shading that must stay inside a body).
  void FillClipped(const Shape& s, const Paint& p, const Shape& clip);
  // A band of `thickness` centred on the shape's edge.
  void Stroke(const Shape& s, float thickness, Color c);
  // The house style: the whole shape in the outline colour, the fill inset by
  // `outline`, so the outline lies inside the shape's edge and sprites keep their size.
  void FillOutlined(const Shape& s, const Paint& p, float outline, Color outlineColor = palette::kInk);
  void FillOutlined(const Shape& s, Color c, float outline, Color outlineColor = palette::kInk) {
    FillOutlined(s, Paint::Solid(c), outline, outlineColor);
  }
  // A soft white spot fading to nothing at its radii, kept inside `clip`.
  void Highlight(const Shape& clip, Vec2 centre, Vec2 radii, float alpha = 0.45f);
  // A soft blob fading from `c` at the centre to transparent at `radius` (glows, dust).
  void Glow(Vec2 centre, float radius, Color c);

  Color Pixel(int x, int y) const;
  const std::vector<Color>& pixels() const { return pixels_; }

 private:
  // Runs `coverage` per pixel of `bounds`, tile by tile; `classify(centre, radius)`
  // may answer for a whole tile at once (a constant coverage, or negative: per pixel).
  template <class CoverageFn, class ClassifyFn>
  void Composite(engine::Rect bounds, const Paint& p, CoverageFn&& coverage, ClassifyFn&& classify);
  int width_, height_;
  std::vector<Color> pixels_;
};

}  // namespace render
