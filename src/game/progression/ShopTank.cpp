/*
 * Shows or hides a tank's name plate and backdrop with one flag.
 */
#include "game/progression/ShopTank.h"

#include "game/outcome/ScreenRefs.h"

namespace game {

void ShopTank::EnableBg(bool shown) {
  screen_refs::SetShown(_tankName, shown);
  screen_refs::SetShown(_TankBg, shown);
}

}  // namespace game
