#include "render/TextRenderer.h"

#include "engine/Transform.h"
#include "render/DrawPass.h"

namespace render {

void TextRenderer::Draw(DrawPass& world) const {
  const engine::Transform& t = transform();
  engine::Affine2 m = upright ? engine::Affine2::TRS(t.position(), 0, t.lossyScale()) : t.LocalToWorld();
  // A box of no height centred on the object: the anchor says which side of the
  // point the text sits on.
  world.DrawText(text, {-width * 0.5f, 0, width, 0}, style, m);
}

}  // namespace render
