#pragma once
// Screen identifiers. The stored value of each member is fixed: scenes and saved
// settings refer to screens by number.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_MENU_TYPES(X) \
  X(None, 0)                  \
  X(Main, 1)                  \
  X(Credit, 2)                \
  X(Gameplay, 3)              \
  X(Exit, 4)                  \
  X(CompleteStage, 5)         \
  X(GameOver, 6)              \
  X(Pause, 7)                 \
  X(Setting, 8)               \
  X(Revive, 9)                \
  X(Life, 10)                 \
  X(NotEnoughStars, 11)       \
  X(Restart, 12)              \
  X(Shop, 13)                 \
  X(AddStar, 14)              \
  X(Home, 15)                 \
  X(ExitGameplay, 16)         \
  X(RewardMultiplier, 17)     \
  X(DailyReward, 18)          \
  X(BattleGrounds, 19)        \
  X(UpgradeInfo, 20)          \
  X(DailyTask, 21)            \
  X(FreeGift, 22)             \
  X(LevelComplete, 23)        \
  X(NoInternet, 24)           \
  X(OldRevive, 25)            \
  X(UpgradeTank, 26)          \
  X(RegularUpgrade, 27)       \
  X(UpgradeTankGarage, 28)

namespace game {

enum class MenuType : int32_t { VELTRAX_MENU_TYPES(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(MenuType, VELTRAX_MENU_TYPES)

inline constexpr int kMenuTypeCount = static_cast<int>(std::size(kMenuTypeNames));

// The member's name as written above ("Gameplay"); "Unknown" outside 0..28.
constexpr std::string_view MenuTypeName(MenuType type) { return engine::EnumName(type, kMenuTypeNames, "Unknown"); }

}  // namespace game
