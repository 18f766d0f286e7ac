/*
 * Measures how well a colour stands out from its background and shifts it when it falls short.
 * ReadableOn blends each candidate with Over, scores it with Ratio and searches for the smallest
 * sufficient change.
 */
#include "render/Contrast.h"

#include <cmath>

namespace render {

namespace {

// Undoes the sRGB curve, since luminance weights apply to linear light; near black the curve is a
// straight line.
float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), a.a};
}

}  // namespace

float Contrast::Luminance(engine::Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast::Ratio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  // Taking max and min makes argument order irrelevant. White against black gives 1.05 / 0.05 =
  // 21.
  return (std::fmax(la, lb) + 0.05f) / (std::fmin(la, lb) + 0.05f);
}

engine::Color Contrast::Over(engine::Color top, engine::Color below) {
  return {engine::Lerp(below.r, top.r, top.a), engine::Lerp(below.g, top.g, top.a), engine::Lerp(below.b, top.b, top.a),
          1};
}

engine::Color Contrast::ReadableOn(engine::Color tint, engine::Color background, float alpha, float minimum) {
  auto ratio = [&](engine::Color c) { return Ratio(Over(c.WithAlpha(alpha), background), background); };
  if (ratio(tint) >= minimum) return tint;
  // Away from the background's end of the scale; the ratio grows with the mix, so
  // halve the interval down to the least mix that reads.
  const engine::Color end =
      Luminance(background) < 0.18f ? engine::Color{1, 1, 1, tint.a} : engine::Color{0, 0, 0, tint.a};
  // hi only moves to a mix that passed, so returning it is right even if lo just fails. If no mix
  // passes, as can happen at low alpha, hi stays 1 and the result is plain white or black.
  float lo = 0, hi = 1;
  for (int i = 0; i < 20; ++i) {
    const float mid = (lo + hi) / 2;
    (ratio(Mix(tint, end, mid)) >= minimum ? hi : lo) = mid;
  }
  return Mix(tint, end, hi);
}

}  // namespace render
