/*
 * Each frame adds rotationSpeed times the elapsed game time to the blade's local rotation.
 */
#include "game/tank/RotateSawBlade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void RotateSawBlade::Update() {
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() + rotationSpeed * engine::Time::deltaTime());
}

}  // namespace game
