/*
 * Hands a spent projectile back to the gun that pools it, found through the component on the
 * struck object. An object without that component is left alone.
 */
#include "game/powerups/PowerupBullets.h"

#include "engine/GameObject.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/Missiles.h"
#include "game/tank/MissilesSecondaryTank.h"

namespace game {

void PowerupBullets::ReturnBullet(engine::GameObject& bullet) {
  MissileBehaviour* m = bullet.GetComponent<MissileBehaviour>();
  if (!m) return;
  if (!m->_isSecondaryTank && Missiles::Instance) {
    Missiles::Instance->DestroyMissile(m);
  } else if (MissilesSecondaryTank* second = MissilesSecondaryTank::Instance) {
    second->DestroyMissile(m);
  }
}

void PowerupBullets::ReturnGuidedMissile(engine::GameObject& missile) {
  // Guided missiles go back to the main gun only.
  if (GuidedMissile* g = missile.GetComponent<GuidedMissile>())
    if (Missiles* gun = Missiles::Instance) gun->DestroyGuidedMissile(g);
}

}  // namespace game
