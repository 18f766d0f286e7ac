#pragma once
// One row of the per-tank bullet table: the look of a bullet fired by that tank, its
// flight speed, the base shot interval and the spacing of the spread.
#include <string>

#include "engine/Math.h"

namespace game {

struct BulletState {
  engine::Vec2 spriteScale{1, 1};
  float yPosSprite = 0;
  // x, y: size of the bullet's box collider; z, w: its offset.
  float colliderOffsetAndSize[4] = {0.12f, 0.3f, 0, 0};
  std::string bulletIcon = "bullet0";  // sprite name
  float speed = 14;
  float delayTime = 0.5f;
  float bulletSpaceing = 0.32f;

  engine::Vec2 colliderSize() const { return {colliderOffsetAndSize[0], colliderOffsetAndSize[1]}; }
  engine::Vec2 colliderOffset() const { return {colliderOffsetAndSize[2], colliderOffsetAndSize[3]}; }
};

}  // namespace game
