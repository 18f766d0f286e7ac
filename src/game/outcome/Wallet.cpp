#include "game/outcome/Wallet.h"

#include <limits>

#include "game/session/GameData.h"

namespace game {

int32_t Wallet::SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

int32_t Wallet::AddStars(int32_t amount) {
  const int32_t balance = SaturatingAdd(GameData::Stars(), amount);
  GameData::SetStars(balance);
  return balance;
}

bool Wallet::SpendMedals(int32_t price) {
  const int32_t medals = GameData::Medals();
  if (medals < price) return false;
  GameData::SetMedals(SaturatingAdd(medals, -price));
  return true;
}

}  // namespace game
