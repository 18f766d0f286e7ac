/*
 * Collects a frame's triangles into shared vertex and index arrays, cut into batches that each
 * cover one run of indices. SetClip affects only geometry added after it. Quad and Triangles get
 * their batch first, then append and raise its indexCount.
 */
#include "render/DrawList.h"

#include <cmath>

namespace render {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); }
}  // namespace

// The clip is switched off too, so it cannot carry over into the next frame.
void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clipped_ = false;
}

void DrawList::SetClip(bool clipped, engine::Rect clip) {
  clipped_ = clipped;
  clip_ = clip;
}

DrawBatch& DrawList::BatchFor(int texture) {
  if (!batches_.empty()) {
    DrawBatch& last = batches_.back();
    // Only the last batch can be extended; joining an earlier one would change the drawing order.
    // The stored rectangle is ignored when clipping is off.
    if (last.texture == texture && last.clipped == clipped_ && (!clipped_ || last.clip == clip_)) return last;
  }
  // firstIndex is the current index count, so call this before appending indices.
  batches_.push_back({texture, clipped_, clip_, static_cast<uint32_t>(indices_.size()), 0});
  return batches_.back();
}

void DrawList::Quad(int texture, const engine::Vec2 (&pos)[4], const engine::Vec2 (&uv)[4], engine::Color tint) {
  DrawBatch& b = BatchFor(texture);
  int base = static_cast<int>(vertices_.size());
  uint8_t r = Byte(tint.r), g = Byte(tint.g), bl = Byte(tint.b), a = Byte(tint.a);
  for (int i = 0; i < 4; ++i) vertices_.push_back({pos[i].x, pos[i].y, r, g, bl, a, uv[i].x, uv[i].y});
  // Two triangles sharing the diagonal, in the order SDL's software renderer
  // recognises as a rectangle (it then blits instead of rasterising).
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  b.indexCount += 6;
}

void DrawList::Triangles(int texture, const DrawVertex* v, size_t count) {
  // Drops an incomplete last triangle: 8 vertices become 6. Returning on zero avoids an empty
  // batch.
  count -= count % 3;
  if (count == 0) return;
  DrawBatch& b = BatchFor(texture);
  int base = static_cast<int>(vertices_.size());
  // v must not point into vertices_, which may reallocate here.
  vertices_.insert(vertices_.end(), v, v + count);
  for (size_t i = 0; i < count; ++i) indices_.push_back(base + static_cast<int>(i));
  b.indexCount += static_cast<uint32_t>(count);
}

}  // namespace render
