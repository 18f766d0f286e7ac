/*
 * Handles movement, firing and damage for the second tank. MoveToX starts a looping tween on the
 * tracks and raises a flag that the next FixedUpdate clears; a step that finds it already clear
 * stops the tween. Bomb contacts go through TakeHit, which flashes the parts or, at zero health,
 * spawns the blast, tells GameManager and destroys the object.
 */
#include "game/tank/SecondaryCannon.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/session/GameManager.h"
#include "game/session/Tags.h"
#include "game/tank/Cannon.h"
#include "game/tank/HitFlash.h"
#include "game/tank/MissilesSecondaryTank.h"
#include "game/tank/TankState.h"
#include "render/Palette.h"
#include "render/SpriteRenderer.h"

namespace game {

void SecondaryCannon::MoveToX(float x) {
  engine::Vec2 p = transform().position();
  // An unchanged x must not count as movement, or the tracks would keep running while the tank
  // stands still.
  if (p.x == x) return;
  p.x = x;
  transform().SetPosition(p);
  _movedThisStep = true;
  engine::GameObject* tracks = _tracks.get();
  if (_tracksAnimating || !tracks) return;
  _tracksAnimating = true;
  engine::Transform& t = tracks->transform();
  engine::Tweens()
      .To<float>(tracks, [&t] { return t.localScale().x; }, [&t](float v) { t.SetLocalScale({v, t.localScale().y}); },
                 1.1f, 0.1f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void SecondaryCannon::FixedUpdate() {
  // Still since the last step: the tracks stop.
  if (!_movedThisStep) StopTracks();
  _movedThisStep = false;
}

void SecondaryCannon::StopTracks() {
  // The loop can be stopped partway through its stretch, so both axes are set back to the resting
  // scale below.
  if (!_tracksAnimating) return;
  _tracksAnimating = false;
  if (engine::GameObject* tracks = _tracks.get()) {
    engine::Tweens().Kill(tracks->transform());
    tracks->transform().SetLocalScale({Cannon::kTrackScale, Cannon::kTrackScale});
  }
}

void SecondaryCannon::OnDisable() { StopTracks(); }

void SecondaryCannon::Fire() {
  if (MissilesSecondaryTank* gun = _gun.get()) gun->TryFire(IsAlive());
}

void SecondaryCannon::DamageEffect() {
  if (TankState::ShieldActive()) return;
  FlashTankParts(_parts, _damagedCol);
}

void SecondaryCannon::OnTriggerEnter2D(engine::GameObject& other) {
  // Keeps a further bomb from running the death branch in TakeHit twice.
  if (!IsAlive()) return;
  if (other.CompareTag(tags::kBomb)) {
    TakeHit(1);
  } else if (other.CompareTag(tags::kBossBomb)) {
    // One boss bomb hits once: it is spent on the secondary tank and leaves play.
    other.SetActive(false);
    world().Destroy(&other);
    TakeHit(2);
  }
}

void SecondaryCannon::TakeHit(int damage) {
  health -= damage;
  if (health > 0) {
    DamageEffect();
    return;
  }
  // Three boss bombs take 5 to 3, 1 and then -1, stored as 0.
  health = 0;
  if (engine::GameObject* blast = world().Instantiate(_blast, gameObject().parent())) {
    blast->transform().SetPosition(transform().position());
    blast->SetActive(true);
  }
  if (GameManager* gm = GameManager::Instance) gm->SecTankDead = true;
  world().Destroy(&gameObject());
}

}  // namespace game
