// The combo compliment: sized and placed so the whole text stays inside the play area
// on every phone shape from 9:16 to 9:20, wherever the rock that earned it died.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/meteors/ComboText.h"
#include "game/meteors/EffectsManager.h"

namespace game {
namespace {

// Half the play area's width for a 10-unit-tall portrait view.
constexpr float kHalfWidth916 = 5.0f * 9.0f / 16.0f;
constexpr float kHalfWidth920 = 5.0f * 9.0f / 20.0f;

TEST(ComboTextFit, EveryComplimentStaysInsideThePlayArea) {
  const float size = ComboText::kTextSize;
  const float outline = size * 0.12f;
  for (const float half : {kHalfWidth916, kHalfWidth920}) {
    for (const EffectsManager::Compliment& c : EffectsManager::kCompliments) {
      SCOPED_TRACE(std::string(c.text) + " half width " + std::to_string(half));
      const float width = ComboText::TextWidth(c.text, size, outline);
      const float scale = ComboText::FittedScale(width, half);
      EXPECT_GT(scale, 0.0f);
      EXPECT_LE(scale, ComboText::kShownScale);
      EXPECT_LE(width * scale, 2.0f * half * ComboText::kMaxWidthShare + 1e-4f);
      // A rock dying against either wall, or in the middle: the text is moved just far
      // enough to fit, and left alone where it already fits.
      for (const float x : {-half, 0.0f, half}) {
        const float placed = ComboText::ClampedX(x, width, scale, half);
        EXPECT_LE(std::fabs(placed) + 0.5f * width * scale, half + 1e-4f) << "rock at " << x;
      }
      EXPECT_FLOAT_EQ(ComboText::ClampedX(0.3f, width, scale, half), 0.3f);
    }
  }
}

TEST(ComboTextFit, ShortComplimentsKeepTheirSizeAndLongOnesShrinkOnlyWhenNeeded) {
  const float outline = ComboText::kTextSize * 0.12f;
  const float shortWidth = ComboText::TextWidth("Superb!", ComboText::kTextSize, outline);
  EXPECT_FLOAT_EQ(ComboText::FittedScale(shortWidth, kHalfWidth920), ComboText::kShownScale);
  // Twice the room the widest phone gives at the shown scale: half the shown scale.
  const float room = 2.0f * kHalfWidth916 * ComboText::kMaxWidthShare;
  EXPECT_FLOAT_EQ(ComboText::FittedScale(2.0f * room / ComboText::kShownScale, kHalfWidth916),
                  ComboText::kShownScale * 0.5f);
  EXPECT_FLOAT_EQ(ComboText::FittedScale(0.0f, kHalfWidth916), ComboText::kShownScale) << "empty text";
}

}  // namespace
}  // namespace game
