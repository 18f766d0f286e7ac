/*
 * Supplies the arithmetic for positions, colours, rectangles and 2D transforms, along with scalar
 * helpers. Rotations come in as degrees and become radians only where sine and cosine are taken.
 * The Lerp functions do not clamp t, so values outside 0 to 1 extrapolate; pass t through Clamp01
 * first to stay between the ends.
 */
#pragma once
// Small value types shared by every layer. Plain data, no hidden allocation.
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// a + b clamped to the 32-bit range: counters and balances built from stored or
// remote values must never wrap.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  // Two 32-bit values cannot overflow a 64-bit sum, so 2147483647 + 1 is seen as too large and
  // returns 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of both components: values that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so the
  // result is not guaranteed to have unit length.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// Colour with float channels in [0, 1]; FromRGBA8 builds one from 8-bit RGBA.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xRRGGBB
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    // Bits above the low 24 are masked off. 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b
    // = 0.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the minimum corner
  // All four edges count as inside, so two rectangles sharing an edge both contain its points. A
  // negative w or h contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: p' = M * p + t, M = [a c; b d].
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Scale acts first, then rotation, then translation. With 90 degrees and scale (2, 1), the point
  // (1, 0) lands on (0, 2) before t is added.
  static Affine2 TRS(Vec2 t, float rotationDeg, Vec2 s) {
    float r = rotationDeg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and offsets rather than points.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right operand acts first: (A * B).Apply(p) matches A.Apply(B.Apply(p)) up to rounding, so
  // a parent belongs on the left.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    float det = a * d - b * c;
    // A determinant near zero, as from a zero scale, makes the result map every point to (0, 0)
    // instead of producing infinities.
    float id = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation is undone through the inverted linear part: scale 2 with tx 6 gives -3, so x
    // = 8 maps back to 8 * 0.5 - 3 = 1.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace engine
