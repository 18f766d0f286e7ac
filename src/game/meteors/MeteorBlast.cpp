/*
 * Each activation starts a fresh timer that ends the blast, so a pooled one runs its full time
 * again on reuse.
 */
#include "game/meteors/MeteorBlast.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void MeteorBlast::OnEnable() { StartCoroutine(Expire()); }

engine::Coroutine MeteorBlast::Expire() {
  co_await engine::WaitForSeconds(_blastTime);
  if (pooled)
    gameObject().SetActive(false);
  else
    world().Destroy(&gameObject());
}

}  // namespace game
