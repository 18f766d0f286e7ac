/*
 * Locates the font file, measures it once at a reference size, and lays out text from those scaled
 * metrics. Layout does the line breaking; Measure runs it to get a size, and BestFitSize searches
 * over Measure. Drawing code uses the same advances through Advance, so measured and drawn text
 * agree. When loading fails the default metrics remain, so layout keeps working while available()
 * reports false.
 */
#include "render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "render/GlyphCache.h"

namespace render {

namespace {
constexpr int kReferenceSize = 64;  // metrics are measured here and scaled
constexpr const char* kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// If fc-match is missing or fails, nothing is read and the name check below turns that into an
// empty result.
std::string AskFontconfig() {
  FILE* p = popen("fc-match -f '%{file}' 'DejaVu Sans:style=Bold' 2>/dev/null", "r");
  if (!p) return {};
  char buf[1024];
  size_t n = std::fread(buf, 1, sizeof(buf) - 1, p);
  pclose(p);
  std::string path(buf, n);
  // fc-match falls back to any font; only a DejaVu Sans Bold file is the game's font.
  if (path.find("DejaVuSans-Bold") == std::string::npos || !std::filesystem::exists(path)) return {};
  return path;
}
}  // namespace

// Requires i < t.size(). The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
uint32_t DecodeUtf8(std::string_view t, size_t& i) {
  auto byte = [&t](size_t k) { return static_cast<uint8_t>(t[k]); };
  uint8_t b0 = byte(i);
  // The lead byte's high bits give the number of continuation bytes: 0xE2 starts with 1110, so two
  // follow. A stray continuation byte gives -1.
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  // Rejects sequences cut off by the end of the text: a two-byte lead at index 4 of 5 bytes gives
  // 5 >= 5. Plain ASCII passes for any valid i.
  if (extra < 0 || i + static_cast<size_t>(extra) >= t.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    uint8_t b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Skips the lead byte alone, so decoding resumes at the byte that broke the sequence, which
      // may start a good character.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

std::string Font::Locate() {
  // A variable naming a file that does not exist is ignored and the search goes on.
  if (const char* env = std::getenv("VELTRAX_FONT"); env && std::filesystem::exists(env)) return env;
  if (std::filesystem::exists(kDebianPath)) return kDebianPath;
  return AskFontconfig();
}

Font& Font::Default() {
  static Font font;
  return font;
}

Font::Font() : asciiAdvance_(128, 0.6f) {
  path_ = Locate();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
  } else if (path_.empty()) {
    error_ = "the font DejaVu Sans Bold was not found (install the Debian package fonts-dejavu-core, "
             "or set VELTRAX_FONT to a .ttf file); text will not be drawn";
  } else if (TTF_Font* ref = TTF_OpenFont(path_.c_str(), kReferenceSize); !ref) {
    error_ = "cannot open the font " + path_ + ": " + TTF_GetError();
  } else {
    float k = 1.0f / kReferenceSize;
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(ref)) * k;
    ascent_ = static_cast<float>(TTF_FontAscent(ref)) * k;
    // Control codes, and glyphs whose metrics cannot be read, keep the 0.6 default advance.
    for (uint32_t cp = 32; cp < 128; ++cp) {
      int minx, maxx, miny, maxy, adv;
      if (TTF_GlyphMetrics32(ref, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) asciiAdvance_[cp] = static_cast<float>(adv) * k;
    }
    TTF_CloseFont(ref);
    available_ = true;
  }
  if (!available_) engine::Log::Error("{0}", error_);
  // Created even after a failure, so glyphs() has an object to return.
  glyphs_ = std::make_unique<GlyphCache>(available_ ? path_.c_str() : "");
}

// Defined here because the header only forward-declares GlyphCache, and unique_ptr needs the
// complete type to delete it.
Font::~Font() = default;

float Font::Advance(uint32_t cp, float size) const {
  // Everything outside ASCII is measured as a wide letter; the game's texts are ASCII
  // apart from the odd symbol.
  return (cp < 128 ? asciiAdvance_[cp] : 0.75f) * size;
}

// Greedy wrapping. A word wider than wrapWidth with no space before it on the line overflows
// instead of being split, and a space itself does not trigger a break.
void Font::Layout(std::string_view text, float size, float wrapWidth, std::vector<TextLine>& out) const {
  out.clear();
  TextLine line;
  size_t lastSpace = std::string_view::npos;
  float widthAtSpace = 0;
  for (size_t i = 0; i < text.size();) {
    size_t at = i;
    uint32_t cp = DecodeUtf8(text, i);
    if (cp == '\n') {
      line.end = at;
      out.push_back(line);
      line = {i, i, 0};
      lastSpace = std::string_view::npos;
      continue;
    }
    float adv = Advance(cp, size);
    if (cp == ' ') {
      lastSpace = at;
      // Taken before the space is added, so a wrapped line's width leaves out the space it broke
      // at.
      widthAtSpace = line.width;
    } else if (wrapWidth > 0 && line.width + adv > wrapWidth && lastSpace != std::string_view::npos) {
      // Break at the last space: the next line starts after it.
      TextLine done{line.begin, lastSpace, widthAtSpace};
      out.push_back(done);
      // The part after the space moves down with its width. With advances of 10 and wrapWidth 45,
      // "aa bb" breaks at the second b: the finished line is 20 wide and 40 - 30 = 10 carries
      // over.
      line.begin = lastSpace + 1;
      line.width -= widthAtSpace + Advance(' ', size);
      lastSpace = std::string_view::npos;
    }
    line.width += adv;
    line.end = i;
  }
  line.end = text.size();
  // Runs even for empty text, which therefore counts as one line; a trailing newline adds an empty
  // line.
  out.push_back(line);
}

// Uses the plain line height; TextStyle's lineSpacing is applied by DrawText, not here.
engine::Vec2 Font::Measure(std::string_view text, float size, float wrapWidth) const {
  static thread_local std::vector<TextLine> lines;
  Layout(text, size, wrapWidth, lines);
  float w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return {w, LineHeight(size) * static_cast<float>(lines.size())};
}

// Halves the range until it is within 0.25: 10 to 40 takes seven steps. minSize is not tested, so
// it is returned when nothing tried fits.
float Font::BestFitSize(std::string_view text, engine::Vec2 box, float minSize, float maxSize, bool wrap) const {
  auto fits = [&](float s) {
    engine::Vec2 m = Measure(text, s, wrap ? box.x : 0);
    return m.x <= box.x + 1e-3f && m.y <= box.y + 1e-3f;
  };
  if (fits(maxSize)) return maxSize;
  float lo = minSize, hi = maxSize;
  for (int i = 0; i < 20 && hi - lo > 0.25f; ++i) {
    float mid = (lo + hi) * 0.5f;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace render
