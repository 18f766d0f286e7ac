/*
 * Rasterises glyphs with SDL_ttf on first request and packs them into one page in rows, called
 * shelves here. Get reduces a request to a size bucket and outline width and looks that up; a miss
 * goes to Rasterise, which takes its font from FontFor, trims the bitmap, copies it into the page
 * and raises version_ so users of the page can notice the change. Nothing is evicted, so the page
 * can fill up.
 */
#include "render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace render {

namespace {
// Sizes glyphs are rasterised at; a request uses the smallest bucket at least as big,
// so text is only ever scaled down (sharp), except above the largest.
constexpr int kBuckets[] = {12, 16, 22, 30, 40, 54, 72, 96, 128};
// Empty gap between packed glyphs, so filtering at an edge meets transparent pixels before a
// neighbour.
constexpr int kPadding = 1;

// 25 pixels picks 30; 200 is past the end and gets 128, scaled up when drawn.
int BucketFor(float px) {
  for (int b : kBuckets)
    if (static_cast<float>(b) >= px) return b;
  return kBuckets[std::size(kBuckets) - 1];
}

// The fields do not overlap: the outline is at most 32 (a quarter of bucket 128) and fits the low
// 8 bits, the bucket fits the 16 above.
uint64_t Key(uint32_t cp, int bucket, int outline) {
  return (static_cast<uint64_t>(cp) << 24) | (static_cast<uint64_t>(bucket) << 8) | static_cast<uint64_t>(outline);
}
}  // namespace

GlyphCache::GlyphCache(const char* fontPath)
    : path_(fontPath), pixels_(static_cast<size_t>(kPageSize) * kPageSize, 0u) {}

GlyphCache::~GlyphCache() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* GlyphCache::FontFor(int bucket) {
  if (auto it = fonts_.find(bucket); it != fonts_.end()) return it->second;
  TTF_Font* f = path_.empty() ? nullptr : TTF_OpenFont(path_.c_str(), bucket);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so it is not retried for every glyph.
  fonts_[bucket] = f;
  return f;
}

const Glyph& GlyphCache::Get(uint32_t codepoint, float pixelSize, float outlinePx) {
  int bucket = BucketFor(pixelSize);
  float toBucket = static_cast<float>(bucket) / std::max(pixelSize, 1.0f);
  int outline = 0;
  // Rescales the width to the bucket: 2 pixels at size 25 in bucket 30 is 2.4, rounded to 2. The
  // lower bound of 1 keeps thin outlines from vanishing.
  if (outlinePx > 0) outline = std::clamp(static_cast<int>(std::lround(outlinePx * toBucket)), 1, bucket / 4);
  uint64_t key = Key(codepoint, bucket, outline);
  auto it = glyphs_.find(key);
  // Invalid results are cached as well. The returned reference survives later inserts, since
  // unordered_map does not move its elements.
  if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(codepoint, bucket, outline)).first;
  return it->second;
}

Glyph GlyphCache::Rasterise(uint32_t codepoint, int bucket, int outline) {
  Glyph g;
  g.bucket = static_cast<float>(bucket);
  TTF_Font* font = FontFor(bucket);
  if (!font || codepoint == ' ') return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  TTF_SetFontOutline(font, outline);
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  // The font is shared by all glyphs of this bucket, so the outline must be reset before plain
  // glyphs or the ascent below use it.
  TTF_SetFontOutline(font, 0);
  if (!raw) return g;
  // RGBA32 fixes the byte order in memory, which puts alpha at offset 3 on any machine.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return g;
  // Trim the empty rows and columns of the line-high surface.
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (px[y * s->pitch + x * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  // No pixel had any alpha, so the bounds never moved from their inverted start.
  if (x1 < 0) {
    SDL_FreeSurface(s);
    return g;
  }
  int w = x1 - x0 + 1, h = y1 - y0 + 1;
  // Starts a new shelf below the tallest glyph of this one: at x 2000 a glyph 60 wide would need
  // 2061 of 2048 pixels.
  if (shelfX_ + w + kPadding > kPageSize) {
    shelfX_ = kPadding;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  if (shelfY_ + h + kPadding > kPageSize) {
    if (!fullWarned_) engine::Log::Warning("glyph cache is full; some text will not draw");
    fullWarned_ = true;
    SDL_FreeSurface(s);
    return g;
  }
  g.x = shelfX_;
  g.y = shelfY_;
  g.w = w;
  g.h = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // White with the coverage in alpha, so the draw colour alone decides the tint.
      uint8_t bytes[4] = {255, 255, 255, px[(y0 + y) * s->pitch + (x0 + x) * 4 + 3]};
      std::memcpy(&pixels_[static_cast<size_t>(g.y + y) * kPageSize + static_cast<size_t>(g.x + x)], bytes, 4);
    }
  }
  shelfX_ += w + kPadding;
  shelfH_ = std::max(shelfH_, h + kPadding);
  // The surface's top is the ascent line and its left the pen position; an outline
  // grows it by the outline width on every side.
  int ascent = TTF_FontAscent(font);
  // A positive minx already shows up as blank columns in x0, so only a negative one is added.
  g.left = static_cast<float>(std::min(0, minx) + x0 - outline);
  g.top = static_cast<float>(ascent + outline - y0);
  g.valid = true;
  ++version_;
  SDL_FreeSurface(s);
  return g;
}

}  // namespace render
