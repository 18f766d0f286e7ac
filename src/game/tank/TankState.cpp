/*
 * Answers the tank code's questions about the session by reading GameManager::Instance afresh on
 * each call, so nothing here goes stale when a session starts or ends. Without one the answers are
 * 0, null or false. PointerDown needs no session and asks the platform input directly.
 */
#include "game/tank/TankState.h"

#include <algorithm>

#include "game/progression/TankProperties.h"
#include "game/session/GameManager.h"
#include "platform/input/Input.h"

namespace game {

int TankState::TankIndex() {
  const GameManager* gm = GameManager::Instance;
  return gm ? gm->GetTankIndex() : 0;
}

const TankProperties* TankState::Properties(int tank) {
  const GameManager* gm = GameManager::Instance;
  return gm ? gm->GetTankProperties(tank) : nullptr;
}

int TankState::UpgradeLevel(int tank) {
  const TankProperties* p = Properties(tank);
  // Out-of-range levels are pinned: 5 reads as 3, -1 as 0.
  return p ? std::clamp(p->UpgradeLevel, 0, 3) : 0;
}

bool TankState::BossDefeatedSequenceRunning() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->_bossDefeatedSequenceRunning;
}

bool TankState::PowerupTutorialActive() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->powerupTutActive;
}

bool TankState::ShieldActive() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->ShieldPowerup;
}

bool TankState::PointerDown() { return platform::Input::GetMouseButton(0) || platform::Input::touchCount() > 0; }

}  // namespace game
