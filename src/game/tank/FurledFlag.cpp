/*
 * Shows or hides the flag's picture from the transform's current x scale, touching the renderer
 * only on a change.
 */
#include "game/tank/FurledFlag.h"

#include "engine/Transform.h"
#include "render/SpriteRenderer.h"

namespace game {

void FurledFlag::LateUpdate() {
  render::SpriteRenderer* picture = _picture.get();
  if (!picture) return;
  const bool shown = Shown(transform().localScale().x);
  if (picture->enabled() != shown) picture->SetEnabled(shown);
}

}  // namespace game
