#pragma once
// Signed-distance shapes for the sprite painter. Coordinates are painter pixels with
// the origin at the top-left of the sprite and y down; Distance is negative inside.
// Shapes are built at start-up only, so they may allocate freely.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace render {

class Shape {
 public:
  using Vec2 = engine::Vec2;

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape RoundedRect(engine::Rect r, float radius);
  // A line with round caps; thin lines are capsules with a small radius.
  static Shape Capsule(Vec2 a, Vec2 b, float radius);
  // Any simple polygon (convex or not), in either winding.
  static Shape Polygon(std::vector<Vec2> points);
  static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotationDeg = 0);
  // A round outline with `bumps` soft lumps (rocks); the same seed gives the same shape.
  static Shape Lumpy(Vec2 centre, float radius, int bumps, float amount, uint32_t seed);

  static Shape Union(const Shape& a, const Shape& b);
  static Shape Subtract(const Shape& a, const Shape& cut);
  static Shape Intersect(const Shape& a, const Shape& b);
  // Grows (d > 0) or shrinks (d < 0) the shape by d pixels.
  Shape Offset(float d) const;

  float Distance(Vec2 p) const;
  // Bounding box of the area where Distance <= 0 (conservative).
  engine::Rect Bounds() const;

  struct Node;

 private:
  explicit Shape(std::shared_ptr<const Node> n) : node_(std::move(n)) {}
  std::shared_ptr<const Node> node_;
};

}  // namespace render
