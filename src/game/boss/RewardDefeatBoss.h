#pragma once
// One boss-defeat reward: its kind, how many and the icon its card shows.
#include <cstdint>

#include "game/boss/BossReward.h"
#include "render/Sprite.h"

namespace game {

struct RewardDefeatBoss {
  BossReward Type = BossReward::Freeze;
  int32_t Quantity = 0;
  render::Sprite icon{};
};

}  // namespace game
