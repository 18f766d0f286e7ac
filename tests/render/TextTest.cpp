/*
 * These cases check UTF-8 decoding and the font's measuring, wrapping and size fitting. Decoding
 * needs no font; the rest use the process-wide default font and are skipped, with its error as the
 * reason, where it is not available. Layout and BestFitSize are checked against Measure, so the
 * three have to agree on widths.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/Font.h"

namespace {

TEST(Utf8, DecodesAndReplacesBadBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> cps;
  };
  // A two-byte example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. After a bad continuation only the
  // lead byte is replaced, so the '(' is still read as itself. The last literal is split because
  // "\xFFa" would be read as one longer hex escape.
  const Case cases[] = {
      {"A9", {'A', '9'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x98\x85!", {0x2605, '!'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC3", {0xFFFD}},               // cut short
      {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},  // bad continuation
      {"\xFF" "a", {0xFFFD, 'a'}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // The loop has no step of its own: DecodeUtf8 moves i forward, and must do so for bad bytes
    // too or the loop would not end.
    for (size_t i = 0; i < c.text.size();) got.push_back(render::DecodeUtf8(c.text, i));
    EXPECT_EQ(got, c.cps) << c.text;
  }
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render::Font::Default().available()) GTEST_SKIP() << render::Font::Default().error();
  }
  render::Font& font = render::Font::Default();
};

TEST_F(FontTest, MeasureScalesWithSizeAndLength) {
  engine::Vec2 a = font.Measure("128", 40), b = font.Measure("128", 80), c = font.Measure("12800", 40);
  EXPECT_GT(a.x, 40 * 1.5f);  // three bold digits are wider than one and a half ems
  EXPECT_NEAR(b.x, 2 * a.x, 1e-3f);
  EXPECT_NEAR(b.y, 2 * a.y, 1e-3f);
  EXPECT_GT(c.x, a.x * 1.5f);
  EXPECT_EQ(font.Measure("a\nb\nc", 10).y, 3 * font.LineHeight(10));
}

TEST_F(FontTest, WrapBreaksAtSpacesAndKeepsLongWordsWhole) {
  std::vector<render::TextLine> lines;
  std::string text = "tap to shoot the rocks";
  // The limit is 1.2 times the width of "shoot", so that word fits on a line but not together with
  // a neighbour.
  float one = font.Measure("shoot", 30).x;
  font.Layout(text, 30, one * 1.2f, lines);
  ASSERT_GE(lines.size(), 3u);
  for (const auto& l : lines) {
    // A line holds byte offsets into the text, with end exclusive, so the text must outlive the
    // views made from it.
    std::string_view part(text.data() + l.begin, l.end - l.begin);
    ASSERT_FALSE(part.empty());
    EXPECT_NE(part.front(), ' ') << part;  // the break space belongs to no line
    EXPECT_NE(part.back(), ' ') << part;
    EXPECT_NEAR(l.width, font.Measure(part, 30).x, 1e-3f) << part;
  }
  font.Layout("unbreakable", 30, 5, lines);
  // The vector still held the earlier lines, so a size of one also shows that Layout replaces its
  // contents.
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(FontTest, BestFitIsTheLargestSizeThatFits) {
  engine::Vec2 box{300, 60};
  float s = font.BestFitSize("CONTINUE", box, 10, 200, false);
  engine::Vec2 m = font.Measure("CONTINUE", s);
  EXPECT_LE(m.x, box.x + 0.01f);
  EXPECT_LE(m.y, box.y + 0.01f);
  // One unit more must break a limit, which places the result within one unit of the largest size
  // that fits.
  engine::Vec2 bigger = font.Measure("CONTINUE", s + 1);
  EXPECT_TRUE(bigger.x > box.x || bigger.y > box.y);
  // The box has room to spare, so the upper bound decides.
  EXPECT_EQ(font.BestFitSize("OK", {1000, 1000}, 10, 64, false), 64);
}

}  // namespace
