#include "game/progression/TankItem.h"

#include "game/progression/TankDataScriptable.h"
#include "game/session/GameData.h"

namespace game {

void TankItem::SetTankItem(TankProperties& tp, int32_t index) {
  _index = index;
  _name = tp.name;
  tp.UpgradeLevel = UpgradeLevel();
}

int32_t TankItem::UpgradeLevel() const { return GameData::TankUpgradeLevel(_name, _index); }

void TankItem::SetUpgradeLevel(int32_t level) { GameData::SetTankUpgradeLevel(_name, _index, level); }

TankProperties* TankItem::GetTankProp() const {
  auto& tanks = TankDataScriptable::Shared()->Tanks;
  return _index >= 0 && static_cast<size_t>(_index) < tanks.size() ? &tanks[static_cast<size_t>(_index)] : nullptr;
}

}  // namespace game
