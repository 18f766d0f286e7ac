#include "game/outcome/Wallet.h"

#include "engine/Math.h"
#include "game/session/GameData.h"

namespace game {

int32_t Wallet::AddStars(int32_t amount) {
  const int32_t balance = engine::SaturatingAdd(GameData::Stars(), amount);
  GameData::SetStars(balance);
  return balance;
}

bool Wallet::SpendMedals(int32_t price) {
  const int32_t medals = GameData::Medals();
  if (medals < price) return false;
  GameData::SetMedals(engine::SaturatingAdd(medals, -price));
  return true;
}

}  // namespace game
