#pragma once
// A handle to a sprite in the atlas. Cheap to copy; the pixels live in the atlas.
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace render {

struct Sprite {
  int32_t id = -1;
  constexpr bool valid() const { return id >= 0; }
  constexpr bool operator==(const Sprite&) const = default;
};

// Nine-slice borders in sprite pixels: the corners keep their size when the sprite is
// stretched, the edges stretch along one axis, the centre along both.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteOptions {
  engine::Vec2 pivot{0.5f, 0.5f};  // 0..1 of the sprite, from its bottom-left
  float pixelsPerUnit = 100;       // native world size = pixel size / pixelsPerUnit
  SliceBorder border{};
};

struct SpriteInfo {
  std::string name;
  int page = 0;              // atlas page (texture)
  int x = 0, y = 0;          // top-left of the sprite in its page, pixels
  int width = 0, height = 0; // pixels
  SpriteOptions options;
  engine::Vec2 nativeSize() const {
    return {width / options.pixelsPerUnit, height / options.pixelsPerUnit};
  }
};

}  // namespace render
