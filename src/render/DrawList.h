#pragma once
// The frame's geometry: vertices in target pixels (origin top-left, y down, as the
// backend wants them), indexed triangles, and batches that break only when the
// texture or the clip rectangle changes. Reused every frame without reallocating.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace render {

struct DrawVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;  // 0..1 of the texture
};

// Texture ids: atlas pages are 0..n-1; the glyph cache has its own id; untextured
// geometry (colour per vertex, gradients) has none.
inline constexpr int kGlyphTexture = 1 << 20;
inline constexpr int kNoTexture = -1;

struct DrawBatch {
  int texture = 0;
  bool clipped = false;
  engine::Rect clip{};  // target pixels, top-left origin
  uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  void SetClip(bool clipped, engine::Rect clip = {});
  // Corners in target pixels in order top-left, top-right, bottom-right, bottom-left,
  // with the matching texture coordinates.
  void Quad(int texture, const engine::Vec2 (&pos)[4], const engine::Vec2 (&uv)[4], engine::Color tint);
  // `count` vertices forming count / 3 triangles.
  void Triangles(int texture, const DrawVertex* v, size_t count);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }

 private:
  DrawBatch& BatchFor(int texture);
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  bool clipped_ = false;
  engine::Rect clip_{};
};

}  // namespace render
