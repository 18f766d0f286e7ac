#pragma once
// Text contrast by the WCAG rule: the ratio of the relative luminances of the text and
// what is behind it, from 1 (none) to 21 (black on white). Text on the play area needs
// at least 4.5.
#include "engine/Math.h"

namespace render {

class Contrast {
 public:
  static constexpr float kMinimum = 4.5f;

  // Relative luminance of a colour's sRGB channels (alpha ignored).
  static float Luminance(engine::Color c);
  static float Ratio(engine::Color a, engine::Color b);
  // `top` drawn at its alpha over an opaque `below`.
  static engine::Color Over(engine::Color top, engine::Color below);
  // The tint itself when, drawn at `alpha` over `background`, it reaches `minimum`;
  // else the tint mixed towards white (on a dark background) or black (on a light one)
  // just enough to reach it, so the hue still reads as the theme's.
  static engine::Color ReadableOn(engine::Color tint, engine::Color background, float alpha = 1,
                                  float minimum = kMinimum);
};

}  // namespace render
