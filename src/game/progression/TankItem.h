#pragma once
// One tank as the garage shows it: its index in the tank table, its name and its
// special-upgrade level over the store.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace game {

struct TankProperties;

class TankItem : public engine::Behaviour {
 public:
  int32_t _index = -1;
  std::string _name;

  // Keeps the tank's index and name and copies its stored level into the table entry.
  void SetTankItem(TankProperties& tp, int32_t index);

  // The stored special-upgrade level, 0 to 3.
  int32_t UpgradeLevel() const;
  void SetUpgradeLevel(int32_t level);
  const std::string& GetTankName() const { return _name; }
  int32_t GetTankIndex() const { return _index; }
  // The run-time entry of the tank table (null for an index outside it).
  TankProperties* GetTankProp() const;
};

}  // namespace game
