#include "game/session/SetCanvasForTab.h"

namespace game {

bool SetCanvasForTab::MatchHeight(float screenRatio, int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return false;
  return screenRatio > static_cast<float>(screenHeight / screenWidth);
}

}  // namespace game
