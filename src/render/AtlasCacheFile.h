#pragma once
// The baked sprite atlas kept on disk (in the data folder's cache folder), so a start
// does not paint every sprite again. The file is keyed by a hash of what went into the
// bake (the program's build and the sprite table); a file with another key, a wrong
// size anywhere or a checksum that does not match is not used, and the atlas is
// painted and the file written again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "render/Sprite.h"

namespace render {

struct AtlasPage;

class AtlasCacheFile {
 public:
  // Where each sprite sits, and the packer's state after the last one.
  struct Layout {
    struct Place {
      int32_t page = 0, x = 0, y = 0;
    };
    std::vector<Place> places;  // one per sprite, in registration order
    int32_t shelfX = 0, shelfY = 0, shelfH = 0;
  };

  // A 64-bit hash of n bytes, continuing from `seed`.
  static uint64_t Hash(const void* data, size_t n, uint64_t seed = 0);
  // A hash that tells one build of the program from another (its GNU build id), or
  // nothing when the program carries none: then no bake can be trusted across runs.
  static std::optional<uint64_t> ProgramBuild();

  // The cached bake of `sprites` under `key`, or nothing when the file is absent, was
  // made under another key or fails any check. Fills `pages` and `layout` only on success.
  static bool Load(const std::filesystem::path& file, uint64_t key, const std::vector<SpriteInfo>& sprites,
                   int pageWidth, std::vector<AtlasPage>& pages, Layout& layout);
  // Writes the bake beside the file and then puts it in its place; false when it
  // cannot be written (the game goes on without a cache).
  static bool Save(const std::filesystem::path& file, uint64_t key, const std::vector<AtlasPage>& pages,
                   const Layout& layout);
};

}  // namespace render
