/*
 * Builds immutable trees of shape nodes and answers distance and bounds queries by walking them
 * recursively. Simple shapes are leaves, while Star and Lumpy compute their outlines and become
 * polygons. Combining shapes shares the child nodes through shared pointers, so reusing one copies
 * no geometry. A new kind needs a case in both NodeDistance and Bounds.
 */
#include "render/Shape.h"

#include <algorithm>
#include <cmath>

namespace render {

using engine::Rect;
using engine::Vec2;

struct Shape::Node {
  enum class Kind { Circle, Ellipse, RoundedRect, Capsule, Polygon, Union, Subtract, Intersect, Offset } kind;
  // Meaning depends on the kind: a is a centre or a capsule's first end; b holds ellipse radii, a
  // rectangle's half size or the second end; r is a radius or the offset distance. The factories
  // fill the fields by position, so their order matters.
  Vec2 a{}, b{};
  float r = 0;
  std::vector<Vec2> points;
  std::shared_ptr<const Node> left, right;
};

namespace {

float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
  // Exact distance to the edges; the sign from the even-odd crossing rule.
  float d = Vec2::Dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    // t locates the nearest point on the edge, 0 at v[i] and 1 at v[j]. The tiny floor avoids 0/0
    // when two neighbouring points coincide.
    float t = engine::Clamp(Vec2::Dot(w, e) / std::max(Vec2::Dot(e, e), 1e-12f), 0.0f, 1.0f);
    Vec2 q = w - e * t;
    // Squared distances are compared, so one square root at the end is enough.
    d = std::min(d, Vec2::Dot(q, q));
    // Toggles when the edge spans p.y and lies on one chosen side of p. In the square (0,0),
    // (2,0), (2,2), (0,2), the point (1,1) toggles once, at the edge x = 2, giving -1.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

Rect Grow(Rect r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

Rect Merge(Rect a, Rect b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Overlap(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Disjoint boxes get size zero rather than a negative one: spans 0..2 and 5..6 give 2 - 5 = -3,
  // clamped to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Shape Shape::Circle(Vec2 c, float r) { return Shape(std::make_shared<Node>(Node{Node::Kind::Circle, c, {}, r, {}, {}, {}})); }

Shape Shape::Ellipse(Vec2 c, Vec2 radii) {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Ellipse, c, radii, 0, {}, {}, {}}));
}

Shape Shape::RoundedRect(Rect r, float radius) {
  // Corners cannot exceed half the short side: a 100x20 rectangle asked for radius 28 gets 10.
  radius = std::min(radius, std::min(r.w, r.h) * 0.5f);
  return Shape(std::make_shared<Node>(Node{Node::Kind::RoundedRect, r.Center(), {r.w * 0.5f, r.h * 0.5f}, radius, {}, {}, {}}));
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Capsule, a, b, radius, {}, {}, {}}));
}

Shape Shape::Polygon(std::vector<Vec2> points) {
  if (points.size() < 3) points = {{0, 0}, {0, 0}, {0, 0}};
  return Shape(std::make_shared<Node>(Node{Node::Kind::Polygon, {}, {}, 0, std::move(points), {}, {}}));
}

Shape Shape::Star(Vec2 c, float outer, float inner, int points, float rotationDeg) {
  std::vector<Vec2> v;
  points = std::max(points, 2);
  for (int i = 0; i < points * 2; ++i) {
    // With y down, -90 degrees puts the first tip at the top. Five points give ten vertices 36
    // degrees apart, alternating outer and inner radius.
    float ang = (rotationDeg - 90.0f) * engine::kDeg2Rad + engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    float r = (i % 2 == 0) ? outer : inner;
    v.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
  }
  return Polygon(std::move(v));
}

Shape Shape::Lumpy(Vec2 c, float radius, int bumps, float amount, uint32_t seed) {
  // Each bump is a raised cosine lobe of its own height; the outline never leaves the
  // radius, so the shape fits the cell it was sized for.
  uint32_t s = seed * 2654435761u + 12345u;
  // A xorshift step yields 0 to 0.9999 from integer state alone, so the sequence depends on
  // nothing but the seed.
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s % 10000) / 10000.0f;
  };
  bumps = std::max(bumps, 3);
  std::vector<float> heights(static_cast<size_t>(bumps));
  for (float& h : heights) h = 0.55f + 0.45f * next();
  float phase = next() * 2 * engine::kPi;
  std::vector<Vec2> v;
  constexpr int kSteps = 80;
  for (int i = 0; i < kSteps; ++i) {
    float t = 2 * engine::kPi * static_cast<float>(i) / kSteps;
    // u counts bumps around the circle: with 8 bumps, step 5 of 80 gives u = 0.5, so k = 0 and f =
    // 0.5, the middle of the first bump.
    float u = (t / (2 * engine::kPi)) * static_cast<float>(bumps);
    int k = static_cast<int>(std::floor(u));
    float f = u - static_cast<float>(k);
    float h0 = heights[static_cast<size_t>(k % bumps)], h1 = heights[static_cast<size_t>((k + 1) % bumps)];
    float lobe = std::sin(f * engine::kPi);  // 0 at the dents, 1 mid-bump
    // Eases from this bump's height to the next one's so that the outline has no jump; the modulo
    // above joins the last bump to the first.
    float h = engine::Lerp(h0, h1, f * f * (3 - 2 * f));
    // With amount 0.2, a dent lies at 0.8 of the radius and a mid-bump with h = 0.9 at 0.98. The
    // amount must stay within 0 to 1 for the outline to keep inside the radius.
    float r = radius * (1.0f - amount + amount * std::sqrt(lobe) * h);
    v.push_back({c.x + r * std::cos(t + phase), c.y + r * std::sin(t + phase)});
  }
  return Polygon(std::move(v));
}

Shape Shape::Union(const Shape& a, const Shape& b) {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Union, {}, {}, 0, {}, a.node_, b.node_}));
}

Shape Shape::Subtract(const Shape& a, const Shape& cut) {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Subtract, {}, {}, 0, {}, a.node_, cut.node_}));
}

Shape Shape::Intersect(const Shape& a, const Shape& b) {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Intersect, {}, {}, 0, {}, a.node_, b.node_}));
}

Shape Shape::Offset(float d) const {
  return Shape(std::make_shared<Node>(Node{Node::Kind::Offset, {}, {}, d, {}, node_, {}}));
}

namespace {
float NodeDistance(const Shape::Node& n, Vec2 p);
}

float Shape::Distance(Vec2 p) const { return NodeDistance(*node_, p); }

namespace {
float NodeDistance(const Shape::Node& n, Vec2 p) {
  using Node = Shape::Node;
  switch (n.kind) {
    case Node::Kind::Circle:
      return (p - n.a).Length() - n.r;
    // Both radii must be nonzero because they are divisors. With radii 10 and 4, a point 15 along
    // x gives k0 = 1.5 and k1 = 0.15, hence 1.5 * 0.5 / 0.15 = 5.
    case Node::Kind::Ellipse: {
      // First-order distance estimate: exact on the axes, close elsewhere.
      Vec2 q{(p.x - n.a.x) / n.b.x, (p.y - n.a.y) / n.b.y};
      float k0 = q.Length();
      float k1 = Vec2{q.x / n.b.x, q.y / n.b.y}.Length();
      // At the centre the quotient would be 0/0; the nearest edge there is one shorter radius
      // away.
      if (k1 < 1e-6f) return -std::min(n.b.x, n.b.y);
      return k0 * (k0 - 1.0f) / k1;
    }
    case Node::Kind::RoundedRect: {
      // Symmetry folds p into one quadrant, measured from the corner arc's centre. For half size
      // 10 and radius 2, a point 13 right of the centre has q = (5, -8), giving 5 + 0 - 2 = 3.
      Vec2 q{std::fabs(p.x - n.a.x) - n.b.x + n.r, std::fabs(p.y - n.a.y) - n.b.y + n.r};
      Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - n.r;
    }
    case Node::Kind::Capsule: {
      Vec2 pa = p - n.a, ba = n.b - n.a;
      float h = engine::Clamp(Vec2::Dot(pa, ba) / std::max(Vec2::Dot(ba, ba), 1e-12f), 0.0f, 1.0f);
      return (pa - ba * h).Length() - n.r;
    }
    case Node::Kind::Polygon:
      return PolygonDistance(n.points, p);
    case Node::Kind::Union:
      return std::min(NodeDistance(*n.left, p), NodeDistance(*n.right, p));
    // Negating the cut's distance swaps its inside and outside: at -5 in the body and -2 in the
    // cut, max(-5, 2) = 2, so the point is outside.
    case Node::Kind::Subtract:
      return std::max(NodeDistance(*n.left, p), -NodeDistance(*n.right, p));
    case Node::Kind::Intersect:
      return std::max(NodeDistance(*n.left, p), NodeDistance(*n.right, p));
    case Node::Kind::Offset:
      return NodeDistance(*n.left, p) - n.r;
  }
  return 1e9f;
}
}  // namespace

Rect Shape::Bounds() const {
  const Node& n = *node_;
  switch (n.kind) {
    case Node::Kind::Circle:
      return {n.a.x - n.r, n.a.y - n.r, 2 * n.r, 2 * n.r};
    case Node::Kind::Ellipse:
      return {n.a.x - n.b.x, n.a.y - n.b.y, 2 * n.b.x, 2 * n.b.y};
    case Node::Kind::RoundedRect:
      return {n.a.x - n.b.x, n.a.y - n.b.y, 2 * n.b.x, 2 * n.b.y};
    case Node::Kind::Capsule: {
      Rect r{std::min(n.a.x, n.b.x), std::min(n.a.y, n.b.y), std::fabs(n.a.x - n.b.x), std::fabs(n.a.y - n.b.y)};
      return Grow(r, n.r);
    }
    case Node::Kind::Polygon: {
      float x0 = n.points[0].x, y0 = n.points[0].y, x1 = x0, y1 = y0;
      for (Vec2 q : n.points) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
      }
      return {x0, y0, x1 - x0, y1 - y0};
    }
    case Node::Kind::Union:
      return Merge(Shape(n.left).Bounds(), Shape(n.right).Bounds());
    // Cutting can only remove area, so the body's box still covers the result.
    case Node::Kind::Subtract:
      return Shape(n.left).Bounds();
    case Node::Kind::Intersect:
      return Overlap(Shape(n.left).Bounds(), Shape(n.right).Bounds());
    case Node::Kind::Offset:
      // A shrinking offset keeps the child's box, which is larger than needed but still covers the
      // result.
      return Grow(Shape(n.left).Bounds(), std::max(n.r, 0.0f));
  }
  return {};
}

}  // namespace render
