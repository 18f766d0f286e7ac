/*
 * Picks the coroutine TutorialPanel starts when shown; None starts none.
 */
#pragma once
#include <cstdint>

namespace game {

enum class TutorialType : int32_t {
  None = 0,
  Intro = 1,
  Powerup = 2,
  upgrade = 3,
};

}  // namespace game
