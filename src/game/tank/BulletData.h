#pragma once
// The per-tank bullet table (assets/BulletData.json), indexed by tank index.
#include <memory>
#include <string_view>
#include <vector>

#include "game/tank/BulletState.h"

namespace game {

struct BulletData {
  std::vector<BulletState> bulletStates;

  // The row of tank k; an index outside the table reads the first row (and an empty
  // table a default row), so a stored tank index never reads out of range.
  const BulletState& For(int k) const;

  // Throws platform::JsonError on a malformed table (wrong types, a speed, interval or
  // spacing that is not a positive number, geometry or a speed past the tank tables'
  // bounds, an empty list).
  static BulletData FromJson(std::string_view text);
  // The built-in table, loaded on first use; an unreadable table is reported and one
  // default row is used.
  static std::shared_ptr<const BulletData> Shared();
};

}  // namespace game
