#pragma once
// Where the gameplay scene puts things, in world units, in one table. The camera shows
// 10 units of height centred on the origin (the width follows the screen), so the
// battleground's ground strip fills the lower part of the screen, where the finger
// goes, and the HUD's top bar covers the top 1.3 units.
#include "engine/Math.h"
#include "game/scene/BattlegroundThemes.h"

namespace game::play_area {

inline constexpr float kViewHalfHeight = 5.0f;
inline constexpr float kGroundTop = BattlegroundThemes::kGroundTop;

// The ground trigger: a thick slab whose top edge is the painted ground line.
inline constexpr float kGroundThickness = 1.0f;
// The side walls are placed by ScreenSides just outside the screen; only their shape
// is ours. Tall enough that a rock bouncing high never passes over them.
inline constexpr engine::Vec2 kWallSize{0.4f, 40.0f};

// Rocks slide in from the screen's sides at this height, below the HUD's top bar; a
// stray rock sent back to the spawner re-enters from the top edge.
inline constexpr float kSpawnerHeight = 2.0f;
// The tank's body sits on the ground line.
inline constexpr engine::Vec2 kTankPosition{0.0f, kGroundTop + 0.36f};

// "Boundary": a band around the play area, far enough out that nothing in play
// touches it, so only rocks and projectiles that escaped reach it.
inline constexpr float kBoundaryMargin = 3.0f;
inline constexpr float kBoundaryThickness = 1.0f;

// The three roaming points of the boss helicopter, low enough that it and its health
// bar stay clear of the HUD's top bar (level, bar and score reach down to about y 2.7).
inline constexpr engine::Vec2 kAnchorP1{-1.6f, 1.8f};
inline constexpr engine::Vec2 kAnchorP2{0.0f, 1.1f};
inline constexpr engine::Vec2 kAnchorP3{1.6f, 1.8f};

// The battleground's home and play heights (SetBgLocationOnGameStart). The tank stays
// in view on the home screen too, so both keep the painted road right under it: a
// higher home backdrop left the tank on the grass below the road on the home screen,
// and in play too until the next start moved it back.
inline constexpr float kBackgroundPlayY = 0.0f;
inline constexpr float kBackgroundHomeY = kBackgroundPlayY;

}  // namespace game::play_area
