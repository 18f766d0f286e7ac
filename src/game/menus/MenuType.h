#pragma once
// Screen identifiers. The stored value of each member is fixed: scenes and saved
// settings refer to screens by number.
#include <cstdint>
#include <string_view>

namespace game {

enum class MenuType : int32_t {
  None = 0,
  Main = 1,
  Credit = 2,
  Gameplay = 3,
  Exit = 4,
  CompleteStage = 5,
  GameOver = 6,
  Pause = 7,
  Setting = 8,
  Revive = 9,
  Life = 10,
  NotEnoughStars = 11,
  Restart = 12,
  Shop = 13,
  AddStar = 14,
  Home = 15,
  ExitGameplay = 16,
  RewardMultiplier = 17,
  DailyReward = 18,
  BattleGrounds = 19,
  UpgradeInfo = 20,
  DailyTask = 21,
  FreeGift = 22,
  LevelComplete = 23,
  NoInternet = 24,
  OldRevive = 25,
  UpgradeTank = 26,
  RegularUpgrade = 27,
  UpgradeTankGarage = 28,
};

inline constexpr int kMenuTypeCount = 29;

// The member's name as written above ("Gameplay"); "Unknown" outside 0..28.
std::string_view MenuTypeName(MenuType type);

}  // namespace game
