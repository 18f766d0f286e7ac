#pragma once
// Text in the world (numbers on rocks, floating texts), drawn at its object's world
// transform; style.size is the line height in world units.
#include <string>

#include "render/RenderComponent.h"
#include "render/TextStyle.h"

namespace render {

class TextRenderer : public RenderComponent {
 public:
  std::string text;
  TextStyle style{0.5f, palette::kWhite, 0.06f, palette::kInk, TextAnchor::MiddleCenter, false, 1.0f};
  // Wrap width in world units when style.wrap is set.
  float width = 0;
  // Ignore the object's rotation (numbers on spinning rocks stay readable).
  bool upright = false;

  TextRenderer() = default;
  TextRenderer(std::string t, float size, int order = 0) : text(std::move(t)) {
    style.size = size;
    style.outline = size * 0.12f;
    sortingOrder = order;
  }

  void Draw(DrawPass& world) const override;
};

}  // namespace render
