/*
 * Switches the canvas scaler to height matching once, at start.
 */
#include "game/session/SetCanvasForTab.h"

#include "engine/GameObject.h"
#include "render/Screen.h"
#include "ui/CanvasScaler.h"

namespace game {

void SetCanvasForTab::Start() {
  auto* scaler = gameObject().GetComponent<ui::CanvasScaler>();
  if (scaler && MatchHeight(_screenRatio, render::Screen::width(), render::Screen::height()))
    scaler->matchWidthOrHeight = 1;
}

bool SetCanvasForTab::MatchHeight(float screenRatio, int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return false;
  // Whole-number division comes before the cast: 1920 / 1080 gives 1, below 1.77, while 2400 /
  // 1080 gives 2.
  return screenRatio > static_cast<float>(screenHeight / screenWidth);
}

}  // namespace game
