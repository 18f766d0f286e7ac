#pragma once
// The game font (DejaVu Sans Bold from the system's font package, found at run time)
// and text layout. Metrics come from one reference size scaled linearly, so measuring
// gives the same answer at every size and does not need a renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "render/TextStyle.h"

namespace render {

class GlyphCache;

// One laid-out line: byte range of the text and its width in style units.
struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0;
};

class Font {
 public:
  static Font& Default();  // loads on first use; check available()
  ~Font();

  bool available() const { return available_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  // Width and height of the text at `size` (lines split at '\n', and at words when
  // wrapWidth > 0).
  engine::Vec2 Measure(std::string_view utf8, float size, float wrapWidth = 0) const;
  float LineHeight(float size) const { return size * lineHeight_; }
  float Ascent(float size) const { return size * ascent_; }
  float Advance(uint32_t codepoint, float size) const;
  // Largest size in [minSize, maxSize] at which the text fits the box (the UI's best fit).
  float BestFitSize(std::string_view utf8, engine::Vec2 box, float minSize, float maxSize, bool wrap) const;
  void Layout(std::string_view utf8, float size, float wrapWidth, std::vector<TextLine>& out) const;

  GlyphCache& glyphs() { return *glyphs_; }

  // Finds the font file: $VELTRAX_FONT, the Debian path, then fc-match. Empty if none.
  static std::string Locate();

 private:
  Font();
  bool available_ = false;
  std::string error_, path_;
  float lineHeight_ = 1.17f, ascent_ = 0.93f;  // per unit of size
  std::vector<float> asciiAdvance_;             // per unit of size, codepoints 0..127
  std::unique_ptr<GlyphCache> glyphs_;
};

// Decodes one UTF-8 code point at text[i] and advances i; bad bytes read as U+FFFD.
uint32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace render
