/*
 * Moves the battleground between two heights: placed at once, with x at 0, for the main menu, or
 * tweened over 0.7 seconds, changing only y.
 */
#include "game/session/SetBgLocationOnGameStart.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.7f;
}

void SetBgLocationOnGameStart::MainMenuOpen() { transform().SetPosition({0, _yOne}); }

void SetBgLocationOnGameStart::MoveToSecondPosition() { world().tweens().DOMoveY(transform(), _yTwo, kMoveSeconds); }

void SetBgLocationOnGameStart::MoveToFirstPosition() { world().tweens().DOMoveY(transform(), _yOne, kMoveSeconds); }

}  // namespace game
