/*
 * Tints the tank parts that still exist with one colour tween each, replacing the old flash when a
 * new hit lands during it.
 */
#include "game/tank/HitFlash.h"

#include "engine/TweenManager.h"
#include "render/Palette.h"

namespace game {

void FlashTankParts(const TankParts& parts, engine::Color flash) {
  engine::TweenManager& tw = engine::Tweens();
  for (const auto& ref : parts) {
    render::SpriteRenderer* r = ref.get();
    if (!r) continue;
    tw.Kill(r);
    tw.To<engine::Color>(r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, flash, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(3)
        .OnComplete([ref] {
          // White is set outright, since a flash begun during another one started from a tinted
          // colour.
          if (render::SpriteRenderer* part = ref.get()) part->color = render::palette::kWhite;
        });
  }
}

}  // namespace game
