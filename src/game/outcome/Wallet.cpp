/*
 * Reads a balance from GameData, changes it and stores it again; raising the matching event is
 * left to the caller.
 */
#include "game/outcome/Wallet.h"

#include "engine/Math.h"
#include "game/session/GameData.h"

namespace game {

int32_t Wallet::AddStars(int32_t amount) {
  const int32_t balance = engine::SaturatingAdd(GameData::Stars(), amount);
  GameData::SetStars(balance);
  return balance;
}

namespace {
// The getter and setter must belong to the same currency. A balance equal to the price is enough:
// 50 with a price of 50 leaves 0.
bool Spend(int32_t (*get)(), void (*set)(int32_t), int32_t price) {
  const int32_t balance = get();
  if (balance < price) return false;
  set(engine::SaturatingAdd(balance, -price));
  return true;
}
}  // namespace

bool Wallet::SpendMedals(int32_t price) { return Spend(&GameData::Medals, &GameData::SetMedals, price); }
bool Wallet::SpendStars(int32_t price) { return Spend(&GameData::Stars, &GameData::SetStars, price); }

}  // namespace game
