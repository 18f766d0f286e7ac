// Text contrast by the WCAG rule, and the readable tint the HUD uses for theme colours.
#include <gtest/gtest.h>

#include "render/Contrast.h"
#include "render/Palette.h"

namespace {

using engine::Color;
using render::Contrast;

TEST(ContrastTest, RatiosOfKnownPairs) {
  const struct {
    Color a, b;
    float ratio;
  } cases[] = {{Color::Hex(0x000000), Color::Hex(0xFFFFFF), 21.0f},
               {Color::Hex(0xFFFFFF), Color::Hex(0x000000), 21.0f},  // either order
               {Color::Hex(0x777777), Color::Hex(0xFFFFFF), 4.48f},  // just short of 4.5
               {Color::Hex(0x767676), Color::Hex(0xFFFFFF), 4.54f},  // just over
               {Color::Hex(0x2B2D42), Color::Hex(0x2B2D42), 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(Contrast::Ratio(c.a, c.b), c.ratio, 0.01f);
}

TEST(ContrastTest, TextAtAnAlphaShowsTheBackgroundThrough) {
  const Color white = Color::Hex(0xFFFFFF), black = Color::Hex(0x000000);
  EXPECT_EQ(Contrast::Over(white.WithAlpha(1), black), white);
  EXPECT_EQ(Contrast::Over(white.WithAlpha(0), black), black);
  EXPECT_NEAR(Contrast::Over(white.WithAlpha(0.5f), black).g, 0.5f, 1e-6f);
}

// Each tint reaches the minimum on its background, at the text's alpha, and changes no
// more than it must: a tint that reads already stays as it is.
TEST(ContrastTest, ReadableTintReachesTheMinimumAndNoMore) {
  const Color panel = render::palette::kPanel, sky = Color::Hex(0xE3F4FF);
  const struct {
    Color tint, background;
    float alpha;
  } cases[] = {{Color::Hex(0x66BB6A), panel, 1}, {Color::Hex(0x7E57C2), panel, 1}, {Color::Hex(0x66BB6A), panel, 0.78f},
               {Color::Hex(0x4FC3F7), sky, 1},   {Color::Hex(0xFFFFFF), panel, 1}, {Color::Hex(0x000000), sky, 0.78f}};
  for (const auto& c : cases) {
    const Color readable = Contrast::ReadableOn(c.tint, c.background, c.alpha);
    const float ratio = Contrast::Ratio(Contrast::Over(readable.WithAlpha(c.alpha), c.background), c.background);
    EXPECT_GE(ratio, Contrast::kMinimum);
    if (Contrast::Ratio(Contrast::Over(c.tint.WithAlpha(c.alpha), c.background), c.background) >= Contrast::kMinimum) {
      EXPECT_EQ(readable, c.tint);
    } else {
      EXPECT_LT(ratio, Contrast::kMinimum + 0.05f) << "changed more than it had to";
    }
  }
}

}  // namespace
