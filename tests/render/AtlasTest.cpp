/*
 * These cases check the sprite atlas and its painter by reading back single pixels and page
 * layouts. The usual path is Register, which hands out a handle at once, then Bake, which paints
 * what is pending, then SpritePixel or Info through the handle. Several cases share one static
 * atlas, so whatever one of them registers stays there for those that run later, and test sprites
 * need names of their own. The page-size case builds a private atlas because it compares page
 * heights before and after a registration. The painter case needs no atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"

namespace {

using engine::Color;

// Walks the sprite in its own coordinates, not the page's, and adds each comparison as 0 or 1, so
// soft edge pixels at half alpha or less are not counted.
int OpaquePixels(const render::SpriteAtlas& atlas, render::Sprite s) {
  const render::SpriteInfo& info = atlas.Info(s);
  int n = 0;
  for (int y = 0; y < info.height; ++y)
    for (int x = 0; x < info.width; ++x) n += atlas.SpritePixel(s, x, y).a > 0.5f;
  return n;
}

// One atlas for the suite: baking the basic set is the slow part.
render::SpriteAtlas& Atlas() {
  static render::SpriteAtlas atlas;
  return atlas;
}

TEST(SpriteAtlas, EveryBasicSpriteIsBakedWithVisiblePixels) {
  render::SpriteAtlas& atlas = Atlas();
  // Each case that reads pixels bakes for itself, so it also works when it is run alone through a
  // test filter.
  atlas.Bake();
  std::vector<std::string> names = {render::sprites::kWhite, render::sprites::kCircle, render::sprites::kPanel,
                                    render::sprites::kPill,  render::sprites::kStar,   render::sprites::kHeart,
                                    render::sprites::kMedal, render::sprites::kGear,   render::sprites::kSnowflake,
                                    render::sprites::kShield, render::sprites::kBomb,  render::sprites::kGift,
                                    render::sprites::kCalendar, render::sprites::kBullets, render::sprites::kTankBody,
                                    render::sprites::kTankTurret, render::sprites::kTankBarrel, render::sprites::kTankTracks,
                                    render::sprites::kBullet, render::sprites::kMissile, render::sprites::kShard};
  // Rock names are the kRock prefix followed by an index from 0 to kRockShapes - 1.
  for (int i = 0; i < render::sprites::kRockShapes; ++i) names.push_back(std::string(render::sprites::kRock) + std::to_string(i));
  for (const std::string& n : names) {
    render::Sprite s = atlas.Find(n);
    // This has to stop the test: Info on an invalid handle answers with the white sprite, so the
    // checks below would measure the wrong sprite.
    ASSERT_TRUE(s.valid()) << n;
    const render::SpriteInfo& info = atlas.Info(s);
    // The threshold is a tenth of the area in integer arithmetic: a 100 x 50 sprite needs more
    // than 500 opaque pixels.
    EXPECT_GT(OpaquePixels(atlas, s), info.width * info.height / 10) << n;
  }
  // Sprites do not overlap in their pages.
  for (size_t i = 0; i < atlas.size(); ++i)
    for (size_t j = i + 1; j < atlas.size(); ++j) {
      // A handle is the sprite's index, so counting up to size() reaches every registered sprite,
      // including those added by other cases.
      const auto& a = atlas.Info({static_cast<int32_t>(i)});
      const auto& b = atlas.Info({static_cast<int32_t>(j)});
      // Two rectangles are apart when one of the four sides separates them. Touching counts as
      // apart: a sprite at x 0 with width 10 and one starting at x 10 share no pixel.
      bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                   b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
}

TEST(SpriteAtlas, RegisteredSpritesArePaintedByTheNextBakeWithoutDisturbingOthers) {
  render::SpriteAtlas& atlas = Atlas();
  atlas.Bake();
  render::Sprite star = atlas.Find(render::sprites::kStar);
  // Sampled before the late registration, to be compared exactly after the second bake.
  Color before = atlas.SpritePixel(star, 64, 64);
  // The disc has radius 14 around (20, 15). The corner (0, 0) is 25 away from that centre, well
  // outside, so its alpha must be exactly zero.
  render::Sprite late = atlas.Register("test_late_disc", 40, 30, [](render::Painter& p) {
    p.Fill(render::Shape::Circle(p.centre(), 14), Color::Hex(0x3366CC));
  });
  EXPECT_TRUE(atlas.pending());
  atlas.Bake();
  EXPECT_FALSE(atlas.pending());
  EXPECT_EQ(atlas.Find("test_late_disc"), late);
  Color centre = atlas.SpritePixel(late, 20, 15);
  // Blue is 0xCC, and 204 / 255 = 0.8.
  EXPECT_NEAR(centre.b, 0.8f, 0.01f);
  EXPECT_NEAR(centre.a, 1.0f, 0.01f);
  EXPECT_EQ(atlas.SpritePixel(late, 0, 0).a, 0.0f);  // outside the disc
  EXPECT_EQ(atlas.SpritePixel(star, 64, 64), before);
}

// Pages are only as tall as their sprites need, in whole steps, and a page that grows
// for a late sprite keeps what it held.
TEST(SpriteAtlas, PagesAreSizedToTheRowsTheirSpritesUse) {
  // A private atlas, since sprites left by other cases in the shared one would change which page
  // is last and how full it is.
  render::SpriteAtlas atlas;
  atlas.Bake();
  // Returns a copy of the heights, so a snapshot taken before a bake stays as it was when the
  // pages grow.
  const auto heights = [&] {
    std::vector<int> h;
    for (const render::AtlasPage& p : atlas.pages()) h.push_back(p.height);
    return h;
  };
  // Checks the size rules on all pages as they are now; it runs once on the basic set and again
  // after growth.
  const auto check = [&] {
    std::vector<int> used(atlas.pages().size(), 0);
    for (size_t i = 0; i < atlas.size(); ++i) {
      const render::SpriteInfo& info = atlas.Info({static_cast<int32_t>(i)});
      // Ends up as the bottom edge of the lowest sprite on each page, which is the least height
      // the page can have.
      used[static_cast<size_t>(info.page)] = std::max(used[static_cast<size_t>(info.page)], info.y + info.height);
    }
    for (size_t p = 0; p < used.size(); ++p) {
      const render::AtlasPage& page = atlas.pages()[p];
      SCOPED_TRACE(p);
      EXPECT_EQ(page.width, render::SpriteAtlas::kPageSize);
      EXPECT_EQ(page.height % render::SpriteAtlas::kPageRows, 0);
      EXPECT_GE(page.height, used[p]);
      // Allows less than two whole steps of slack. If a step were 64 rows and 130 were used,
      // heights 192 and 256 would pass and 320 would fail.
      EXPECT_LT(page.height - used[p], 2 * render::SpriteAtlas::kPageRows) << "no more rows than the sprites need";
      EXPECT_EQ(page.pixels.size(), static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
    }
  };
  check();
  const std::vector<int> before = heights();
  const render::Sprite star = atlas.Find(render::sprites::kStar);
  const Color starPixel = atlas.SpritePixel(star, 64, 64);
  const render::Sprite tall = atlas.Register("test_tall", 300, 400, [](render::Painter& p) {
    p.Fill(render::Shape::Circle(p.centre(), 100), Color::Hex(0xCC3366));
  });
  atlas.Bake();
  check();
  EXPECT_GT(heights().back(), before.back()) << "the last page grew for the tall sprite";
  EXPECT_NEAR(atlas.SpritePixel(tall, 150, 200).r, 0.8f, 0.01f);
  EXPECT_EQ(atlas.SpritePixel(star, 64, 64), starPixel);
}

TEST(SpriteAtlas, DuplicateNamesKeepTheFirstAndUnknownReadsAsWhite) {
  render::SpriteAtlas& atlas = Atlas();
  // No painter is given because only handles and sizes are read here.
  render::Sprite first = atlas.Register("test_dup", 8, 8, nullptr);
  render::Sprite second = atlas.Register("test_dup", 16, 16, nullptr);
  EXPECT_EQ(first, second);
  // Width 8 shows that the second request, with 16, did not resize the existing entry.
  EXPECT_EQ(atlas.Info(first).width, 8);
  EXPECT_FALSE(atlas.Find("no such sprite").valid());
  EXPECT_EQ(atlas.Info(atlas.Find("no such sprite")).name, render::sprites::kWhite);
  // An index far past the last sprite gets the same fallback as a failed lookup.
  EXPECT_EQ(atlas.Info(render::Sprite{1 << 30}).name, render::sprites::kWhite);
  // Oversized requests are clamped to a page.
  render::Sprite huge = atlas.Register("test_huge", 1 << 20, 5, nullptr);
  EXPECT_LE(atlas.Info(huge).width, render::SpriteAtlas::kPageSize);
}

TEST(Painter, OutlinedFillHasInkRimAndAntialiasedEdge) {
  render::Painter p(64, 64);
  // The circle's top edge lies at y = 32 - 29.7 = 2.3, so row 2 is about 0.7 covered and row 0 is
  // clear. Row 4 is inside the edge by less than the 6-pixel outline, so it shows solid ink.
  p.FillOutlined(render::Shape::Circle({32, 32}, 29.7f), Color::Hex(0xFF0000), 6);  // edge mid-pixel
  Color centre = p.Pixel(32, 32), rim = p.Pixel(32, 4), edge = p.Pixel(32, 2), outside = p.Pixel(32, 0);
  EXPECT_NEAR(centre.r, 1.0f, 1e-3f);
  EXPECT_NEAR(rim.r, render::palette::kInk.r, 0.02f);
  EXPECT_NEAR(rim.a, 1.0f, 1e-3f);
  EXPECT_GT(edge.a, 0.1f);  // the edge pixel is partly covered
  EXPECT_LT(edge.a, 0.9f);
  EXPECT_EQ(outside.a, 0.0f);
}

}  // namespace
