#pragma once
// Rows of upgrade prices, a star balance and the upgrade a bot should pick, checked
// against a choice function with the prices written to the store.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/progression/Costs.h"
#include "game/progression/UpgradeType.h"

namespace game::test {

struct UpgradeChoiceCase {
  std::array<int, 6> prices;  // BULLET, HEALTH, FREEZETIME, BULLETTIME, SHIELDTIME, BULLETDAMAGE
  int stars;
  std::optional<UpgradeType> choice;
};

template <class Choose>
void ExpectUpgradeChoices(std::span<const UpgradeChoiceCase> cases, Choose choose) {
  for (const UpgradeChoiceCase& c : cases) {
    SCOPED_TRACE(c.stars);
    for (int t = 0; t < 6; ++t) Costs::SetCost(static_cast<UpgradeType>(t), c.prices[static_cast<size_t>(t)]);
    EXPECT_EQ(choose(static_cast<int32_t>(c.stars)), c.choice);
  }
}

}  // namespace game::test
