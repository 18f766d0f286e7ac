/*
 * Moves each assigned wall 0.2 units beyond the screen's half-width, left at -x and right at +x,
 * keeping its height; an unset wall is skipped.
 */
#include "game/meteors/ScreenSides.h"

#include "engine/GameObject.h"
#include "game/session/Game.h"

namespace game {

void ScreenSides::Start() {
  const float x = Game::screenWidth + kMargin;
  if (engine::GameObject* left = _leftWall.get()) {
    engine::Transform& t = left->transform();
    t.SetPosition({-x, t.position().y});
  }
  if (engine::GameObject* right = _rightWall.get()) {
    engine::Transform& t = right->transform();
    t.SetPosition({x, t.position().y});
  }
}

}  // namespace game
