#pragma once
// One row of the tank table; its position in the table is the tank index.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Labels of a tank's special powers in the tank table (not read by any behaviour);
// they exist only as this record's field, so they live beside it.
enum class SpecialPowerups : int32_t {
  DOUBLEBULLET = 0,
  TRIPPLEBULLET = 1,
  SECONDTANK = 2,
  GUIDEDMISSILE_1 = 3,
  DOUBLEGRANADE = 4,
  GUIDEDMISSILE_2 = 5,
  ROTATINGSAW_1 = 6,
  ROTATINGSAW_2 = 7,
  FRAGMENTBULLETS = 8,
};

struct TankProperties {
  float Speed = 1;         // not read by the behaviour
  float BulletSpeed = 1;   // fire-rate multiplier: the shot interval is divided by it
  int32_t BulletDamageMultiply = 1;
  int32_t UpgradeLevel = 0;  // special upgrade level at run time, 0..3, loaded from the store
  int32_t UnlockLevel = 0;
  std::string name;  // display name and stem of the tank's store keys
  bool Available = true;
  bool IsFree = false;
  std::array<std::string, 3> upgradeTexts;
  std::vector<game::SpecialPowerups> SpecialPowerups;
  std::string shopIcon;  // sprite name
};

}  // namespace game
