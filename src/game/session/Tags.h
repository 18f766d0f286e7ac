#pragma once
// The object tags that gameplay contacts test, spelled once. Templates set them, contact
// handlers compare them.
namespace game::tags {

inline constexpr const char* kBomb = "Bomb";                    // a meteor
inline constexpr const char* kBossBomb = "BossBomb";            // a bomb the boss drops
inline constexpr const char* kWall = "wall";                    // the side walls
inline constexpr const char* kGround = "ground";                // the ground rocks bounce on
inline constexpr const char* kBoundary = "Boundary";            // the band far outside the play area
inline constexpr const char* kCannon = "cannon";                // the tank
inline constexpr const char* kSecCannon = "SecCannon";          // the secondary tank
inline constexpr const char* kMissile = "missile";              // a bullet
inline constexpr const char* kSideMissile = "sideMissile";      // a sideways missile
inline constexpr const char* kGuidedMissile = "GuidedMissile";  // a guided or fragment missile
inline constexpr const char* kSawBlade = "SawBlade";            // a saw blade
inline constexpr const char* kPowerup = "Powerup";              // a falling pickup

}  // namespace game::tags
