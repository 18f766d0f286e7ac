#pragma once
// What the tank and its guns read from the session, with safe answers when no session
// is there (previews, tests): the tank in use, its special-upgrade level, whether the
// boss-defeated sequence runs, and whether a finger or the mouse is down.
namespace game {

struct TankProperties;

class TankState {
 public:
  static int TankIndex();  // bound-checked; 0 without a session
  static int UpgradeLevel(int tank);  // 0..3; 0 for an unknown tank
  static const TankProperties* Properties(int tank);
  static bool BossDefeatedSequenceRunning();
  static bool PowerupTutorialActive();
  static bool ShieldActive();
  static bool PointerDown();
};

}  // namespace game
