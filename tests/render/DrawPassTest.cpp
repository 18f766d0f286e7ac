/*
 * These cases check the geometry a DrawPass appends to a DrawList, without rendering anything.
 * Draw calls take bottom-up coordinates, and the pass turns them into vertices, indices and
 * batches in top-down target pixels. The tests then read the list directly: vertex positions for
 * edges, index counts for quads at six each, and batches for texture and clip changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/BasicSprites.h"
#include "render/DrawList.h"
#include "render/DrawPass.h"
#include "render/Font.h"
#include "render/SpriteAtlas.h"

namespace {

using engine::Rect;

// The transform maps (x, y) to (x, h - y): with h = 100, the point (0, 0) lands at (0, 100).
render::DrawPass ScreenPass(render::DrawList& list, float h = 100) {
  return render::DrawPass(list, render::SpriteAtlas::Default(), render::Font::Default(), {1, 0, 0, -1, 0, h}, {100, h});
}

// Edges of the quads a draw produced, in target pixels.
std::vector<float> Xs(const render::DrawList& l) {
  // Neighbouring quads share edges, so sorting and removing equal values leaves one entry per
  // column edge.
  std::vector<float> xs;
  for (const auto& v : l.vertices()) xs.push_back(v.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

TEST(DrawPass, SlicedKeepsBorderSizeAndShrinksThemWhenTooSmall) {
  render::Sprite panel = render::SpriteAtlas::Default().Find(render::sprites::kPanel);
  float border = render::SpriteAtlas::Default().Info(panel).options.border.left;
  ASSERT_GT(border, 0);
  struct Case {
    float width, scale;
    std::vector<float> xs;
    size_t quads;
  };
  // Four column edges make three columns, and with three rows that is 9 quads. At a width of one
  // border, each side shrinks to half, leaving two columns and 6 quads.
  const Case cases[] = {
      {400, 1, {10, 10 + border, 410 - border, 410}, 9},
      {400, 0.5f, {10, 10 + border * 0.5f, 410 - border * 0.5f, 410}, 9},
      {border, 1, {10, 10 + border * 0.5f, 10 + border}, 6},  // borders meet: no middle column
  };
  for (const Case& c : cases) {
    render::DrawList list;
    ScreenPass(list).DrawSliced(panel, {10, 10, c.width, 200}, {}, c.scale);
    EXPECT_EQ(list.indices().size(), c.quads * 6u);
    std::vector<float> xs = Xs(list);
    // Must stop on a mismatch, because the loop below indexes both vectors.
    ASSERT_EQ(xs.size(), c.xs.size()) << "width " << c.width;
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3f);
  }
}

TEST(DrawPass, ScreenSpaceIsBottomUpAndClipsFlipIntoTargetPixels) {
  render::DrawList list;
  auto pass = ScreenPass(list, 100);
  pass.FillRect({0, 0, 10, 20}, {});  // bottom-left corner of the screen
  pass.PushClip({5, 10, 50, 30});
  pass.FillRect({0, 0, 10, 10}, {});
  pass.PushClip({0, 0, 20, 20});  // intersects with the enclosing clip
  pass.FillRect({0, 0, 10, 10}, {});
  pass.PopClip();
  pass.PopClip();
  pass.FillRect({0, 0, 10, 10}, {});
  const auto& v = list.vertices();
  float minY = 1e9f, maxY = -1e9f;
  // The first four vertices belong to the first rectangle, whose y range 0 to 20 becomes 80 to
  // 100.
  for (int i = 0; i < 4; ++i) minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
  EXPECT_FLOAT_EQ(minY, 80);
  EXPECT_FLOAT_EQ(maxY, 100);
  const auto& b = list.batches();
  // The rectangles differ only in clip, so each change of clip starts a new batch.
  ASSERT_EQ(b.size(), 4u);
  EXPECT_FALSE(b[0].clipped);
  EXPECT_TRUE(b[1].clipped);
  // The clip covers y 10 to 40 from the bottom, which is 60 to 90 from the top.
  EXPECT_EQ(b[1].clip, (Rect{5, 60, 50, 30}));
  // The two clips meet in x 5 to 20 and y 10 to 20; flipped, y runs from 80 to 90.
  EXPECT_EQ(b[2].clip, (Rect{5, 80, 15, 10}));
  EXPECT_FALSE(b[3].clipped);
}

TEST(DrawPass, SameTextureRunsShareOneBatch) {
  render::DrawList list;
  auto pass = ScreenPass(list);
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  for (int i = 0; i < 100; ++i) pass.DrawSprite(atlas.Find(render::sprites::kCircle), {1, 1, 5, 5});
  EXPECT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.indices().size(), 600u);
  pass.FillGradient({0, 0, 10, 10}, {0, 0, 0, 1}, {1, 1, 1, 1});
  EXPECT_EQ(list.batches().back().texture, render::kNoTexture);
}

}  // namespace
