/*
 * Records the main camera's right and top edges; without a camera the old values stay.
 */
#include "game/session/Game.h"

#include "render/Camera.h"

namespace game {

void Game::Awake() {
  const render::Camera* cam = render::Camera::main();
  if (!cam) return;
  const engine::Rect view = cam->viewRect();
  screenWidth = view.x + view.w;
  screenHeight = view.y + view.h;
}

}  // namespace game
