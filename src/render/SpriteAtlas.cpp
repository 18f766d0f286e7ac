/*
 * Collects named sprites with their paint callbacks and later paints them into shared texture
 * pages. Register records size, options and painter and returns a usable handle at once, but
 * positions and pixels exist only after Bake. Bake first tries pages saved under a matching key;
 * otherwise it places sprites on shelves and paints them. Sprites and painters are parallel lists
 * indexed by id, and painted_ marks where the pending ones begin.
 */
#include "render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "render/AtlasCacheFile.h"
#include "render/BasicSprites.h"

namespace render {

namespace {
constexpr int kPadding = 2;  // transparent gap so filtering never reads a neighbour

uint32_t Pack(engine::Color c) {
  // Rounded as the renderer rounds its clear colour (lround is a library call per channel).
  auto ch = [](float v) { return static_cast<uint32_t>(engine::Clamp01(v) * 255.0f + 0.5f); };
  // Bytes r, g, b, a in memory order on any endianness.
  uint8_t bytes[4] = {static_cast<uint8_t>(ch(c.r)), static_cast<uint8_t>(ch(c.g)), static_cast<uint8_t>(ch(c.b)),
                      static_cast<uint8_t>(ch(c.a))};
  uint32_t out;
  static_assert(sizeof(out) == sizeof(bytes));
  std::memcpy(&out, bytes, sizeof(out));
  return out;
}
}  // namespace

// Info falls back on sprites_[0], so this call must register at least one sprite.
SpriteAtlas::SpriteAtlas() { RegisterBasicSprites(*this); }

SpriteAtlas& SpriteAtlas::Default() {
  static SpriteAtlas atlas;
  return atlas;
}

Sprite SpriteAtlas::Register(std::string name, int width, int height, PaintFn paint, SpriteOptions options) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    engine::Log::Warning("sprite '{0}' is already registered; keeping the first", name);
    return Sprite{it->second};
  }
  SpriteInfo info;
  info.name = name;
  // Leaves room for the gap on both sides, so any sprite fits on an empty page in Place.
  info.width = std::clamp(width, 1, kPageSize - 2 * kPadding);
  info.height = std::clamp(height, 1, kPageSize - 2 * kPadding);
  // Written as a negation so that NaN is replaced along with zero and negatives; nativeSize
  // divides by this value.
  if (!(options.pixelsPerUnit > 0)) options.pixelsPerUnit = 100;
  info.options = options;
  // The id is the index the sprite is about to take, so both lists must grow together.
  auto id = static_cast<int32_t>(sprites_.size());
  sprites_.push_back(std::move(info));
  painters_.push_back(std::move(paint));
  byName_.emplace(std::move(name), id);
  return Sprite{id};
}

Sprite SpriteAtlas::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? Sprite{} : Sprite{it->second};
}

const SpriteInfo& SpriteAtlas::Info(Sprite s) const {
  if (s.id < 0 || static_cast<size_t>(s.id) >= sprites_.size()) return sprites_[0];
  return sprites_[static_cast<size_t>(s.id)];
}

// Fills a shelf from left to right, opens another below when the width runs out, and starts a page
// when the height does; earlier shelves are not revisited. With a gap of 2, a 100x50 sprite on a
// new page goes to (2, 2), the next to (104, 2), and the following shelf starts at y = 54.
bool SpriteAtlas::Place(int w, int h, int& page, int& x, int& y) {
  int pw = w + kPadding, ph = h + kPadding;
  if (pages_.empty() || shelfX_ + pw > kPageSize) {
    shelfY_ += shelfH_;
    shelfX_ = kPadding;
    shelfH_ = 0;
  }
  if (pages_.empty() || shelfY_ + ph > kPageSize) {
    AtlasPage p;
    p.width = kPageSize;
    pages_.push_back(std::move(p));
    shelfX_ = shelfY_ = kPadding;
    shelfH_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += pw;
  shelfH_ = std::max(shelfH_, ph);
  AtlasPage& last = pages_.back();
  // Rounds the needed height up to whole steps: were kPageRows 256, a need of 300 rows would give
  // 512, capped at the page size.
  const int rows = std::min((y + ph + kPageRows - 1) / kPageRows * kPageRows, kPageSize);
  if (rows > last.height) {
    // Rows are whole, so growing keeps every sprite already painted where it is.
    last.height = rows;
    last.pixels.resize(static_cast<size_t>(kPageSize) * static_cast<size_t>(rows), 0u);
  }
  return true;
}

// Chains onto the hash so far, so the order of calls matters. Data must be added before the first
// Bake, the one time the key is computed.
void SpriteAtlas::AddCacheInput(std::string_view data) {
  cacheInputs_ = AtlasCacheFile::Hash(data.data(), data.size(), cacheInputs_);
}

std::optional<uint64_t> SpriteAtlas::CacheKey() const {
  const std::optional<uint64_t> build = AtlasCacheFile::ProgramBuild();
  if (!build) return std::nullopt;
  // Paint callbacks cannot be hashed, so the program build goes into the key along with the sprite
  // descriptions. Without a build value there is no key and the cache is bypassed.
  uint64_t key = AtlasCacheFile::Hash(&*build, sizeof *build, cacheInputs_);
  for (const SpriteInfo& info : sprites_) {
    // A std::string keeps a zero after its characters, so reading one byte more is valid and marks
    // where the name ends.
    key = AtlasCacheFile::Hash(info.name.data(), info.name.size() + 1, key);  // with its terminator
    const int32_t size[2] = {info.width, info.height};
    const SpriteOptions& o = info.options;
    const float options[7] = {o.pivot.x,       o.pivot.y,        o.pixelsPerUnit, o.border.left,
                              o.border.bottom, o.border.right,   o.border.top};
    key = AtlasCacheFile::Hash(size, sizeof size, key);
    key = AtlasCacheFile::Hash(options, sizeof options, key);
  }
  return key;
}

bool SpriteAtlas::TakeCached(uint64_t key) {
  AtlasCacheFile::Layout layout;
  if (!AtlasCacheFile::Load(cacheFile_, key, sprites_, kPageSize, pages_, layout)) return false;
  for (size_t i = 0; i < sprites_.size(); ++i) {
    sprites_[i].page = layout.places[i].page;
    sprites_[i].x = layout.places[i].x;
    sprites_[i].y = layout.places[i].y;
    painters_[i] = nullptr;
  }
  // Restoring the shelf position lets sprites registered later be packed after the loaded ones
  // instead of over them.
  shelfX_ = layout.shelfX;
  shelfY_ = layout.shelfY;
  shelfH_ = layout.shelfH;
  painted_ = sprites_.size();
  return true;
}

void SpriteAtlas::KeepCached(uint64_t key) const {
  AtlasCacheFile::Layout layout;
  // Places are stored in id order, the order in which TakeCached reads them back.
  for (const SpriteInfo& info : sprites_) layout.places.push_back({info.page, info.x, info.y});
  layout.shelfX = shelfX_;
  layout.shelfY = shelfY_;
  layout.shelfH = shelfH_;
  AtlasCacheFile::Save(cacheFile_, key, pages_, layout);
}

void SpriteAtlas::Bake() {
  // Only the first bake is kept: sprites registered later are few and painted as they come.
  const std::optional<uint64_t> key = painted_ == 0 && !cacheFile_.empty() ? CacheKey() : std::nullopt;
  // On a hit no painter runs; TakeCached has already marked the sprites as painted.
  if (key && TakeCached(*key)) return;
  // Tall sprites first packs shelves tighter; only the pending ones are placed.
  std::vector<size_t> order;
  for (size_t i = painted_; i < sprites_.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return sprites_[a].height > sprites_[b].height; });
  for (size_t i : order) {
    SpriteInfo& info = sprites_[i];
    // Must precede taking the page reference below, since placing can add a page or enlarge its
    // pixel storage.
    Place(info.width, info.height, info.page, info.x, info.y);
    Painter painter(info.width, info.height);
    // A sprite without a painter still gets its place and stays transparent.
    if (painters_[i]) painters_[i](painter);
    AtlasPage& page = pages_[static_cast<size_t>(info.page)];
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x)
        page.pixels[static_cast<size_t>(info.y + y) * kPageSize + static_cast<size_t>(info.x + x)] =
            Pack(painter.Pixel(x, y));
    // Renderer::SyncTextures compares this number with the one it uploaded last, so the changed
    // page is sent again.
    ++page.version;
    painters_[i] = nullptr;  // painted once; frees what the painter captured
  }
  painted_ = sprites_.size();
  // The key covers no page or position, so it still matches although baking has just set them.
  if (key) KeepCached(*key);
}

engine::Color SpriteAtlas::SpritePixel(Sprite s, int x, int y) const {
  const SpriteInfo& info = Info(s);
  // Before the first bake there are no pages, so the result is transparent, as it is for
  // coordinates outside the sprite.
  if (x < 0 || y < 0 || x >= info.width || y >= info.height || static_cast<size_t>(info.page) >= pages_.size())
    return {0, 0, 0, 0};
  uint32_t v = pages_[static_cast<size_t>(info.page)].pixels[static_cast<size_t>(info.y + y) * kPageSize +
                                                           static_cast<size_t>(info.x + x)];
  uint8_t b[4];
  // Reverses Pack by reading the bytes back in memory order, r first.
  std::memcpy(b, &v, sizeof(b));
  return engine::Color::FromRGBA8(b[0], b[1], b[2], b[3]);
}

}  // namespace render
