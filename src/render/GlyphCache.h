#pragma once
// Rendered glyphs, packed into one RGBA page the renderer uploads as a texture.
// Glyphs are rasterised white (tinted when drawn) at a few bucket sizes, plain or
// with an outline, and scaled to the size asked for.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

struct Glyph {
  bool valid = false;
  int x = 0, y = 0, w = 0, h = 0;  // in the page, pixels
  // Placement at the bucket size: left and top of the bitmap from the pen position on
  // the baseline (y up), in pixels.
  float left = 0, top = 0;
  float bucket = 0;  // pixel size it was rendered at
};

class GlyphCache {
 public:
  static constexpr int kPageSize = 2048;
  GlyphCache(const char* fontPath);
  ~GlyphCache();

  // The glyph for `codepoint` drawn at about `pixelSize`; outlinePx > 0 gives the
  // outline silhouette (fill plus outline) of that width at the bucket size.
  const Glyph& Get(uint32_t codepoint, float pixelSize, float outlinePx);

  int width() const { return kPageSize; }
  int height() const { return kPageSize; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  uint64_t version() const { return version_; }

 private:
  TTF_Font* FontFor(int bucket);
  Glyph Rasterise(uint32_t codepoint, int bucket, int outline);
  std::string path_;
  std::unordered_map<int, TTF_Font*> fonts_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 1;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  bool fullWarned_ = false;
  Glyph none_{};
};

}  // namespace render
