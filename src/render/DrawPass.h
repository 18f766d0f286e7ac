#pragma once
// Drawing into one space of the frame. The world pass draws in world units (y up)
// through the camera; the screen pass draws in screen pixels (origin bottom-left,
// y up, see Screen.h) in submission order: later calls are on top. Every call takes
// an optional transform applied to its rectangle first (rotation, scale, parents).
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "render/Sprite.h"
#include "render/TextStyle.h"

namespace render {

class DrawList;
class Font;
class SpriteAtlas;

// A vertex for DrawTriangles: position in pass space, uv 0..1 of the sprite (from its
// bottom-left, y up), colour.
struct PassVertex {
  engine::Vec2 position;
  engine::Vec2 uv;
  engine::Color color{};
};

class DrawPass {
 public:
  using Affine2 = engine::Affine2;
  using Color = engine::Color;
  using Rect = engine::Rect;
  using Vec2 = engine::Vec2;

  DrawPass(DrawList& list, SpriteAtlas& atlas, Font& font, Affine2 spaceToPixels, Vec2 pixelSize);

  // The sprite stretched over `rect`.
  void DrawSprite(Sprite s, Rect rect, Color tint = {}, const Affine2& transform = {}, bool flipX = false,
                  bool flipY = false);
  // Nine-slice: the sprite's borders keep their pixel size times borderScale (in pass
  // units per sprite pixel; 1 on screen means one screen pixel per sprite pixel).
  void DrawSliced(Sprite s, Rect rect, Color tint = {}, float borderScale = 1, const Affine2& transform = {});
  // Part of the sprite (`part` in 0..1 of it, y up) over `rect`: horizontal and
  // vertical fills.
  void DrawSpritePart(Sprite s, Rect rect, Rect part, Color tint = {}, const Affine2& transform = {});
  // Free triangles (radial fills): count vertices, count / 3 triangles. Vertex colours
  // blend across a triangle only for the white sprite (solid shapes, gradients).
  void DrawTriangles(Sprite s, const PassVertex* v, size_t count, const Affine2& transform = {});
  // Text laid into `box` by style.anchor (a zero-size box anchors at its corner point).
  void DrawText(std::string_view utf8, Rect box, const TextStyle& style, const Affine2& transform = {});
  // A solid rectangle (the white sprite tinted).
  void FillRect(Rect rect, Color c, const Affine2& transform = {});
  // A rectangle shading from `bottom` to `top` (skies, bars).
  void FillGradient(Rect rect, Color bottom, Color top, const Affine2& transform = {});

  // Axis-aligned clip in pass space, intersected with the enclosing clip.
  void PushClip(Rect r);
  void PopClip();

  Vec2 pixelSize() const { return pixelSize_; }
  const Affine2& spaceToPixels() const { return toPixels_; }
  SpriteAtlas& atlas() { return atlas_; }
  Font& font() { return font_; }

 private:
  void ApplyClip();
  void EmitPart(Sprite s, Rect rect, Rect part, Color tint, const Affine2& m, bool flipX, bool flipY);
  // 1 / the width and height of the atlas page `info` is on, to turn texels into UVs.
  engine::Vec2 InverseSize(const SpriteInfo& info) const;
  DrawList& list_;
  SpriteAtlas& atlas_;
  Font& font_;
  Affine2 toPixels_;
  Vec2 pixelSize_;
  std::vector<Rect> clips_;  // target pixels
};

}  // namespace render
