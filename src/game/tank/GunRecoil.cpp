/*
 * Kicks a gun barrel around a rest height that each gun stores itself, with ShowRandomMuzzle
 * lighting the flash and Play or Stop putting it out.
 */
#include "game/tank/GunRecoil.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "render/SpriteRenderer.h"

namespace game {

void GunRecoil::Play(engine::GameObject& barrel, float restY, float flashTime, render::SpriteRenderer* flash) {
  engine::TweenManager& tw = engine::Tweens();
  // Drops a kick still running from the previous shot, so two tweens don't pull on the barrel's
  // height at once.
  tw.Kill(barrel.transform());
  engine::Ref<render::SpriteRenderer> flashRef(flash);
  tw.NewSequence()
      .Append(tw.DOMoveY(barrel.transform(), restY - kKick, flashTime * 0.5f))
      .Append(tw.DOMoveY(barrel.transform(), restY + kKick, flashTime))
      .AppendCallback([flashRef] {
        if (render::SpriteRenderer* f = flashRef.get()) f->SetEnabled(false);
      })
      .SetTarget(&barrel);
}

void GunRecoil::ShowRandomMuzzle(render::SpriteRenderer* flash, const std::vector<render::Sprite>& sprites) {
  if (!flash) return;
  // The upper bound is exclusive, so three sprites give index 0, 1 or 2; with none the flash keeps
  // its current sprite.
  if (!sprites.empty()) flash->sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
  flash->SetEnabled(true);
}

void GunRecoil::Stop(engine::GameObject& barrel, float restY, render::SpriteRenderer* flash) {
  engine::Tweens().Kill(barrel.transform());
  engine::Vec2 p = barrel.transform().position();
  p.y = restY + kKick;
  barrel.transform().SetPosition(p);
  if (flash) flash->SetEnabled(false);
}

}  // namespace game
