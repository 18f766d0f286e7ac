#pragma once
// Conversions between engine math and Box2D. Internal to the physics layer: game code
// never sees Box2D types.
#include <box2d/box2d.h>

#include "engine/Math.h"

namespace physics {

inline b2Vec2 ToB2(engine::Vec2 v) { return {v.x, v.y}; }
inline engine::Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace physics
