#pragma once
// The procedural sprite atlas. Anyone registers named sprites with a painter function
// (the basic set is registered on construction); Bake paints every sprite not painted
// yet into atlas pages, and the renderer uploads changed pages as textures. Sprites
// registered after a bake are painted by the next bake (the renderer bakes each frame
// when something is pending), so registration order does not matter.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/Painter.h"
#include "render/Sprite.h"

namespace render {

using PaintFn = std::function<void(Painter&)>;

// A page is kPageSize wide and only as tall as the rows its sprites use (it grows in
// steps of kPageRows as sprites are added), so a page with a few sprites costs little.
struct AtlasPage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // RGBA8 as bytes r,g,b,a in memory order
  uint64_t version = 0;          // bumped whenever pixels change
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPageRows = 64;

  SpriteAtlas();  // registers the basic sprite set (render/BasicSprites.h)
  // The process-wide atlas the renderer draws from (a service locator).
  static SpriteAtlas& Default();

  // Registers `name`, painted at width x height pixels. Registering a name twice
  // keeps the first and logs a warning. Sizes are clamped to one page.
  Sprite Register(std::string name, int width, int height, PaintFn paint, SpriteOptions options = {});
  Sprite Find(std::string_view name) const;  // invalid handle when unknown
  // Unknown or invalid handles read as the white square, so a typo shows, never crashes.
  const SpriteInfo& Info(Sprite s) const;
  size_t size() const { return sprites_.size(); }

  bool pending() const { return painted_ < sprites_.size(); }
  void Bake();
  // Keeps the first bake in `file` (render/AtlasCacheFile.h) and, on a later start, takes
  // it from there instead of painting when nothing that went into it changed: the
  // program's build, the sprites registered by then, and the cache inputs below.
  void UseCache(std::filesystem::path file) { cacheFile_ = std::move(file); }
  // Data from outside the program that a painter's picture depends on (a document
  // read at run time) goes into the cache's key through here.
  void AddCacheInput(std::string_view data);
  const std::vector<AtlasPage>& pages() const { return pages_; }
  // RGBA of one pixel of a baked sprite (x right, y down from its top-left).
  engine::Color SpritePixel(Sprite s, int x, int y) const;

 private:
  bool Place(int w, int h, int& page, int& x, int& y);
  std::optional<uint64_t> CacheKey() const;
  bool TakeCached(uint64_t key);
  void KeepCached(uint64_t key) const;
  std::vector<SpriteInfo> sprites_;
  std::vector<PaintFn> painters_;
  std::map<std::string, int32_t, std::less<>> byName_;
  size_t painted_ = 0;
  std::vector<AtlasPage> pages_;
  // Shelf packer state of the last page.
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  std::filesystem::path cacheFile_;
  uint64_t cacheInputs_ = 0;
};

}  // namespace render
