/*
 * Turns sprite, shape and text calls made in pass space into textured quads and triangles in
 * target pixels, appended to a DrawList. Rectangle calls funnel into EmitPart, gradients into
 * DrawTriangles, and DrawText lays out lines with Font and places glyphs from its GlyphCache.
 * Positions go through the caller's transform first and toPixels_ second. Clip rectangles live on
 * a stack in target pixels, and each push or pop hands the current top to the list, so the two
 * calls must be paired around the drawing they limit.
 */
#include "render/DrawPass.h"

#include <algorithm>
#include <cmath>

#include "render/DrawList.h"
#include "render/Font.h"
#include "render/GlyphCache.h"
#include "render/SpriteAtlas.h"

namespace render {

using engine::Affine2;
using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
constexpr Sprite kWhiteSprite{0};
constexpr float kCapHeight = 0.73f;  // of the font size, DejaVu Sans Bold

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); }

// Square root of the transform's area factor: rotation leaves it unchanged, and an uneven scale of
// 2 by 8 counts as 4.
float PixelScale(const Affine2& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// Rectangles that do not meet give zero size, not a negative one: spans 0..10 and 20..30 give x
// 20, width 0. Intersecting that result again keeps it empty.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsLeft(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft; }
bool IsRight(TextAnchor a) { return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight; }
bool IsUpper(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight; }
bool IsLower(TextAnchor a) { return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight; }
}  // namespace

// Keeps references to the list, atlas and font, so all three must outlive the pass.
DrawPass::DrawPass(DrawList& list, SpriteAtlas& atlas, Font& font, Affine2 spaceToPixels, Vec2 pixelSize)
    : list_(list), atlas_(atlas), font_(font), toPixels_(spaceToPixels), pixelSize_(pixelSize) {
  // Matches the empty clip stack, whatever clip the list was last given.
  list_.SetClip(false);
}

// Falls back to the standard page size when the page is not there or has no size, which avoids a
// division by zero. A negative page index becomes a huge size_t and fails the same range check.
engine::Vec2 DrawPass::InverseSize(const SpriteInfo& info) const {
  const auto& pages = atlas_.pages();
  const size_t page = static_cast<size_t>(info.page);
  if (page >= pages.size() || pages[page].width <= 0 || pages[page].height <= 0)
    return {1.0f / SpriteAtlas::kPageSize, 1.0f / SpriteAtlas::kPageSize};
  return {1.0f / static_cast<float>(pages[page].width), 1.0f / static_cast<float>(pages[page].height)};
}

void DrawPass::EmitPart(Sprite s, Rect rect, Rect part, Color tint, const Affine2& m, bool flipX, bool flipY) {
  // Only exact zero sizes are dropped; DrawSliced relies on this to skip its empty cells.
  if (rect.w == 0 || rect.h == 0 || tint.a <= 0) return;
  const SpriteInfo& info = atlas_.Info(s);
  const engine::Vec2 inv = InverseSize(info);
  // Half a texel in from the sprite's edge, so filtering never reads the padding.
  float sx = static_cast<float>(info.x) + 0.5f, sw = static_cast<float>(info.width) - 1.0f;
  float sy = static_cast<float>(info.y) + 0.5f, sh = static_cast<float>(info.height) - 1.0f;
  // For a sprite at x 10, 16 wide, the right half (part x 0.5, w 0.5) runs from 10.5 + 7.5 = 18 to
  // 25.5 texels.
  float uL = (sx + part.x * sw) * inv.x, uR = (sx + (part.x + part.w) * sw) * inv.x;
  // Parts count up from the sprite's bottom while page rows count down from its top, hence 1 - y:
  // part.y = 0 lands on the last row.
  float vBottom = (sy + (1 - part.y) * sh) * inv.y, vTop = (sy + (1 - part.y - part.h) * sh) * inv.y;
  // Flips exchange texture coordinates only, so the quad's corners stay where they are.
  if (flipX) std::swap(uL, uR);
  if (flipY) std::swap(vBottom, vTop);
  Affine2 full = toPixels_ * m;
  // Corners run top-left, top-right, bottom-right, bottom-left; uv below must keep the same order.
  const Vec2 pos[4] = {full.Apply({rect.x, rect.y + rect.h}), full.Apply({rect.x + rect.w, rect.y + rect.h}),
                       full.Apply({rect.x + rect.w, rect.y}), full.Apply({rect.x, rect.y})};
  const Vec2 uv[4] = {{uL, vTop}, {uR, vTop}, {uR, vBottom}, {uL, vBottom}};
  list_.Quad(info.page, pos, uv, tint);
}

void DrawPass::DrawSprite(Sprite s, Rect rect, Color tint, const Affine2& m, bool flipX, bool flipY) {
  EmitPart(s, rect, {0, 0, 1, 1}, tint, m, flipX, flipY);
}

void DrawPass::DrawSpritePart(Sprite s, Rect rect, Rect part, Color tint, const Affine2& m) {
  EmitPart(s, rect, part, tint, m, false, false);
}

void DrawPass::DrawSliced(Sprite s, Rect rect, Color tint, float borderScale, const Affine2& m) {
  const SpriteInfo& info = atlas_.Info(s);
  SliceBorder b = info.options.border;
  if (b.empty()) return DrawSprite(s, rect, tint, m);
  float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  float l = b.left * borderScale, r = b.right * borderScale, bo = b.bottom * borderScale, t = b.top * borderScale;
  // A rectangle smaller than its borders shrinks them evenly instead of overlapping.
  if (float k = std::fabs(rect.w) / std::max(l + r, 1e-6f); k < 1) l *= k, r *= k;
  // With height 30 and borders of 20 and 20, k is 0.75 and both become 15, leaving a middle row of
  // height zero. The 1e-6 floor covers sprites with no border on this axis.
  if (float k = std::fabs(rect.h) / std::max(bo + t, 1e-6f); k < 1) bo *= k, t *= k;
  const float xs[4] = {rect.x, rect.x + l, rect.x + rect.w - r, rect.x + rect.w};
  const float ys[4] = {rect.y, rect.y + bo, rect.y + rect.h - t, rect.y + rect.h};
  // The cuts in the sprite stay at its own border fractions even when the drawn borders were
  // scaled or shrunk, so corners are squeezed, not cropped. A left border of 8 in a 32 wide sprite
  // cuts at 0.25.
  const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
  const float vs[4] = {0, b.bottom / h, 1 - b.top / h, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      EmitPart(s, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]},
               tint, m, false, false);
}

void DrawPass::DrawTriangles(Sprite s, const PassVertex* v, size_t count, const Affine2& m) {
  // Reused between calls to avoid allocating. The list is handed a pointer into it, and the next
  // call on this thread overwrites the contents.
  static thread_local std::vector<DrawVertex> scratch;
  const SpriteInfo& info = atlas_.Info(s);
  const engine::Vec2 inv = InverseSize(info);
  // Same half-texel inset and upward v as in EmitPart, so both paths sample a sprite alike.
  float sx = static_cast<float>(info.x) + 0.5f, sw = static_cast<float>(info.width) - 1.0f;
  float sy = static_cast<float>(info.y) + 0.5f, sh = static_cast<float>(info.height) - 1.0f;
  Affine2 full = toPixels_ * m;
  scratch.clear();
  for (size_t i = 0; i < count; ++i) {
    Vec2 p = full.Apply(v[i].position);
    const Color& c = v[i].color;
    scratch.push_back({p.x, p.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), (sx + v[i].uv.x * sw) * inv.x,
                       (sy + (1 - v[i].uv.y) * sh) * inv.y});
  }
  // The white sprite needs no texture; untextured triangles also blend their vertex
  // colours on every backend, which textured ones do not in SDL's software renderer.
  list_.Triangles(s == kWhiteSprite ? kNoTexture : info.page, scratch.data(), scratch.size());
}

void DrawPass::FillRect(Rect rect, Color c, const Affine2& m) { DrawSprite(kWhiteSprite, rect, c, m); }

// Goes through DrawTriangles because a quad carries a single tint, while here each vertex has its
// own colour. The two triangles share the diagonal from top-left to bottom-right.
void DrawPass::FillGradient(Rect r, Color bottom, Color top, const Affine2& m) {
  const PassVertex v[6] = {{{r.x, r.y + r.h}, {0, 1}, top},      {{r.x + r.w, r.y + r.h}, {1, 1}, top},
                           {{r.x + r.w, r.y}, {1, 0}, bottom},   {{r.x, r.y + r.h}, {0, 1}, top},
                           {{r.x + r.w, r.y}, {1, 0}, bottom},   {{r.x, r.y}, {0, 0}, bottom}};
  DrawTriangles(kWhiteSprite, v, 6, m);
}

void DrawPass::DrawText(std::string_view text, Rect box, const TextStyle& style, const Affine2& m) {
  if (!font_.available() || text.empty() || style.size <= 0) return;
  static thread_local std::vector<TextLine> lines;
  // A wrap width of 0 turns word wrapping off in Layout; newlines still split lines.
  font_.Layout(text, style.size, style.wrap ? box.w : 0, lines);
  Affine2 full = toPixels_ * m;
  float pixelSize = style.size * PixelScale(full);
  if (pixelSize < 2) return;  // too small to read; skip the glyph work
  float lineH = font_.LineHeight(style.size) * style.lineSpacing;
  float n = static_cast<float>(lines.size());
  GlyphCache& cache = font_.glyphs();
  const float inv = 1.0f / GlyphCache::kPageSize;

  // With y up, later lines have smaller baselines. Upper anchors hang the first ascent from the
  // box top, lower anchors rest the last line on the box bottom, and middle spreads lines around
  // the centre: two lines sit half a lineH above and below it.
  auto baselineOf = [&](size_t i) {
    float k = static_cast<float>(i);
    if (IsUpper(style.anchor)) return box.y + box.h - font_.Ascent(style.size) - k * lineH;
    if (IsLower(style.anchor))
      return box.y + (font_.LineHeight(style.size) - font_.Ascent(style.size)) + (n - 1 - k) * lineH;
    // Middle: centre the capitals (digits on rocks), not the line box with its descender.
    return box.y + box.h * 0.5f + ((n - 1) * 0.5f - k) * lineH - kCapHeight * style.size * 0.5f;
  };

  // Layer 0 draws the outlines of all lines and layer 1 the fills, so a glyph's outline cannot
  // cover its neighbour's fill. Without an outline only layer 1 runs.
  for (int layer = style.outline > 0 ? 0 : 1; layer < 2; ++layer) {
    bool outline = layer == 0;
    // The outline fades along with the text: alphas of 0.5 and 0.5 give 0.25.
    Color c = outline ? style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a) : style.color;
    float outlinePx = outline ? style.outline * PixelScale(full) : 0;
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float pen = box.x;
      if (IsRight(style.anchor)) pen = box.x + box.w - line.width;
      else if (!IsLeft(style.anchor)) pen = box.x + (box.w - line.width) * 0.5f;
      float baseline = baselineOf(li);
      // No increment here, since DecodeUtf8 moves i past the bytes it reads.
      for (size_t i = line.begin; i < line.end;) {
        uint32_t cp = DecodeUtf8(text, i);
        const Glyph g = cache.Get(cp, pixelSize, outlinePx);
        if (g.valid) {
          // Converts bucket pixels to pass units: size 15 at scale 2 asks for 30 pixels, gets
          // bucket 30, and f is 0.5.
          float f = style.size / g.bucket;
          // g.top is the bitmap's top above the baseline, so a top of 20 with height 25 puts the
          // bottom 5 below it, as for a descender.
          Rect q{pen + g.left * f, baseline + (g.top - static_cast<float>(g.h)) * f, static_cast<float>(g.w) * f,
                 static_cast<float>(g.h) * f};
          const Vec2 pos[4] = {full.Apply({q.x, q.y + q.h}), full.Apply({q.x + q.w, q.y + q.h}), full.Apply({q.x + q.w, q.y}),
                               full.Apply({q.x, q.y})};
          float u0 = static_cast<float>(g.x) * inv, u1 = static_cast<float>(g.x + g.w) * inv;
          float v0 = static_cast<float>(g.y) * inv, v1 = static_cast<float>(g.y + g.h) * inv;
          const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
          list_.Quad(kGlyphTexture, pos, uv, c);
        }
        // Runs for spaces and undrawable glyphs too, and uses the same advances as Layout, so the
        // pen stays in step with the line.width used for anchoring.
        pen += font_.Advance(cp, style.size);
      }
    }
  }
}

// Maps two opposite corners only, so spaceToPixels must not rotate. Taking the minimum and
// absolute difference copes with a flipped y axis. Entries are stored already intersected, so
// popping one restores the enclosing clip without recomputing.
void DrawPass::PushClip(Rect r) {
  Vec2 a = toPixels_.Apply({r.x, r.y}), b = toPixels_.Apply({r.x + r.w, r.y + r.h});
  Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  clips_.push_back(clips_.empty() ? px : Intersect(clips_.back(), px));
  ApplyClip();
}

void DrawPass::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// A zero-size clip is still sent as enabled, which differs from having no clip at all.
void DrawPass::ApplyClip() {
  if (clips_.empty()) list_.SetClip(false);
  else list_.SetClip(true, clips_.back());
}

}  // namespace render
