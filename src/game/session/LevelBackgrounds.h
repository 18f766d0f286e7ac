#pragma once
// One battleground theme for the background manager: its background template and the
// UI colour that tints the HUD while it is shown.
#include <string>

#include "engine/Math.h"

namespace game {

struct LevelBackgrounds {
  std::string levels;  // template name
  engine::Color uiCol{1, 1, 1, 1};
};

}  // namespace game
