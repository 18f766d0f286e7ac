#pragma once
// The demo's play-area geometry in world units, shared by the scene, its backdrop and
// its rocks. The camera shows kViewHalfHeight above and below the centre; the width
// follows the screen's aspect.
#include "render/Screen.h"
#include "render/Sprite.h"
#include "render/SpriteAtlas.h"

namespace app::demo {

inline constexpr float kViewHalfHeight = 8;
inline constexpr float kGroundTop = -6.2f;
inline constexpr float kWallWidth = 0.45f;
// The lower edge of the showcase panel, and the height the rocks' bounces are kept
// under so they stay in view below it.
inline constexpr float kPanelBottom = -0.5f;
inline constexpr float kRockCeiling = -0.8f;

inline float HalfWidth() {
  return kViewHalfHeight * static_cast<float>(render::Screen::width()) / static_cast<float>(render::Screen::height());
}

inline render::Sprite FindSprite(const char* name) { return render::SpriteAtlas::Default().Find(name); }

}  // namespace app::demo
