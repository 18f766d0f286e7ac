#pragma once
// The tank's look and feel in one table: skin colours, part sizes and drawing orders,
// effect timings. Painters and templates read from here, never from scattered literals.
#include <array>

#include "engine/Math.h"
#include "render/Palette.h"

namespace game::tank_style {

using engine::Color;

// Body colour of each skin, by tank then skin (tank 3 is the placeholder tank).
inline constexpr int kTanks = 4;
inline constexpr int kSkinsPerTank = 3;
inline constexpr std::array<std::array<Color, kSkinsPerTank>, kTanks> kSkinColours{{
    {Color::Hex(0x7CB342), Color::Hex(0x1E88E5), Color::Hex(0xF4511E)},  // Tiger: olive, blue, flame
    {Color::Hex(0x8D6E63), Color::Hex(0x5E35B1), Color::Hex(0x00897B)},  // Falcon: sand, violet, teal
    {Color::Hex(0x546E7A), Color::Hex(0xC0CA33), Color::Hex(0xD81B60)},  // Rhino: steel, lime, magenta
    {Color::Hex(0x78909C), Color::Hex(0x6D4C41), Color::Hex(0x3949AB)},
}};
inline Color SkinColour(int tank, int skin) {
  if (tank < 0 || tank >= kTanks) tank = 0;
  if (skin < 0 || skin >= kSkinsPerTank) skin = 0;
  return kSkinColours[static_cast<size_t>(tank)][static_cast<size_t>(skin)];
}

inline constexpr Color kTrack = render::palette::kTrack;
inline constexpr Color kTread = Color::Hex(0x607D8B);
inline constexpr Color kWheel = Color::Hex(0x263238);
inline constexpr Color kBarrel = Color::Hex(0x455A64);
inline constexpr Color kShieldFill = render::palette::kShield;
inline constexpr Color kShieldRim = Color::Hex(0xE0F7FA);
inline constexpr Color kDriverSkin = Color::Hex(0xFFCC80);
inline constexpr Color kHelmet = Color::Hex(0x33691E);
inline constexpr Color kFlag = Color::Hex(0xFFFFFF);
inline constexpr Color kHatch = Color::Hex(0x827717);
inline constexpr Color kSmoke = Color::Hex(0x424242);
inline constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kSawSteel = Color::Hex(0xCFD8DC);
inline constexpr Color kFragment = Color::Hex(0xFF7043);

// World size: sprites are painted at this many pixels per world unit.
inline constexpr float kPixelsPerUnit = 256;
// Drawing orders (the skin's orders for body, tracks, turret and hatch sit in 2..5).
inline constexpr int kShadowOrder = 1;
inline constexpr int kBarrelOrder = 3;
inline constexpr int kDriverOrder = 2;
inline constexpr int kShieldOrder = 9;
inline constexpr int kSmokeOrder = 8;
inline constexpr int kMuzzleOrder = 6;
inline constexpr int kBulletOrder = 6;
inline constexpr int kSawOrder = 7;

// The tracks are the tank's widest part: painted this many pixels wide, their x scale
// pulsing out to kTrackPulse while they run. The tank keeps kHalfWidth from the
// screen's sides so all of it stays in view.
inline constexpr int kTrackPixels = 288;
inline constexpr float kTrackPulse = 1.05f;
inline constexpr float kHalfWidth = static_cast<float>(kTrackPixels) / kPixelsPerUnit * kTrackPulse * 0.5f;

// Collider of the tank's body, and where its gun sits.
inline constexpr engine::Vec2 kBodyCollider{1.0f, 0.62f};
inline constexpr engine::Vec2 kGunPosition{0, 0.16f};
inline constexpr engine::Vec2 kMuzzle{0, 0.56f};  // in the barrel's space
// The driver and the flag pop out of the hatch; their mount scales the sequence's
// local heights (the driver rises 1.5 of these units) to the tank's size.
inline constexpr engine::Vec2 kDriverMount{0.12f, 0.22f};
inline constexpr float kDriverMountScale = 0.3f;
// The driver's picture inside the mount, large enough to read when he stands up out
// of the hatch at the boss win; his rise is measured in the mount's units, not his own.
inline constexpr float kDriverPictureScale = 5.0f;
// The confetti ball of the boss win bursts from its resting size outwards while game
// time is stopped, so the celebration reads across the play area.
inline constexpr float kConfettiScale = 2.0f;
inline constexpr float kConfettiBurstScale = 6.0f;
inline constexpr float kConfettiBurstSeconds = 0.6f;
// The explosion spawned when the tank is destroyed, relative to a rock blast.
inline constexpr float kBlastScale = 1.3f;

// Shield bubble: its size and the rim's pulse.
inline constexpr float kShieldSize = 1.7f;
inline constexpr float kShieldPulseHz = 1.6f;
inline constexpr float kShieldPulseScale = 0.06f;

// Tread marks move one pitch per this many world units driven.
inline constexpr float kTreadPitch = 0.06f;
inline constexpr int kTreadFrames = 3;

// Power-missile bullets are drawn this much larger.
inline constexpr float kPowerBulletScale = 1.35f;
inline constexpr float kGuidedMissileSpeed = 7.0f;
inline constexpr float kFragmentSpeed = 4.0f;
inline constexpr float kSawRotationSpeed = 360.0f;
inline constexpr float kSawRadius = 0.28f;
inline constexpr float kSawOrbit = 0.95f;

// Where bullets leave play when no camera is there to say (tests): the 10-unit-tall
// portrait view centred on the origin.
inline constexpr engine::Rect kFallbackPlayArea{-2.9f, -5.0f, 5.8f, 10.0f};
inline constexpr float kRecycleMargin = 0.6f;
inline constexpr float kRecycleThickness = 2.0f;

}  // namespace game::tank_style
