#pragma once
// One skin of a tank: the picture, drawing order and local placement of each of its four
// parts, where its special shots leave, and its price. Rotations are degrees about z.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

struct TankSkins {
  std::string ShopIcon;  // sprite names throughout
  std::vector<engine::Vec2> specialMissileCannonPos;
  int32_t Cost = 0;  // stars; 0 is free

  std::string TankBody;
  engine::Vec2 bodyPosition{};
  float bodyRotation = 0;
  engine::Vec2 bodyScale{1, 1};
  int32_t bodyOrder = 0;

  std::string Tracks;
  engine::Vec2 trackPosition{};
  float trackRotation = 0;
  engine::Vec2 trackScale{1, 1};
  int32_t trackOrder = 0;

  std::string Turette;
  engine::Vec2 turettePosition{};
  float turetteRotation = 0;
  engine::Vec2 turetteScale{1, 1};
  int32_t turetteOrder = 0;

  std::string TankHatch;
  engine::Vec2 HatchPosition{};
  float HatchRotation = 0;
  engine::Vec2 HatchScale{1, 1};
  int32_t hatchOrder = 0;

  engine::Vec2 ShadowPos{};
};

}  // namespace game
